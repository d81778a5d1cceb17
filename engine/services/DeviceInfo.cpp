/*
 * Gathers a description of the machine from Linux system files, uname, sysconf and SDL, with a
 * fallback for values that cannot be read. Host name and machine id leave here only as salted
 * hashes.
 */
#include "engine/services/DeviceInfo.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/services/SecureRandom.h"
#include "engine/services/Sha256.h"
#include "engine/storage/Preferences.h"

namespace engine {
namespace {

std::string Trim(std::string s) {
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
  s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
  return s;
}

std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return Trim(line);
}

std::string CpuModel() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  // The first match is enough, as the file repeats the line for each logical processor.
  while (std::getline(in, line))
    if (line.rfind("model name", 0) == 0)
      if (auto colon = line.find(':'); colon != std::string::npos) return Trim(line.substr(colon + 1));
  return {};
}

std::string Salt() {
  std::string hex = Preferences::GetString(DeviceInfo::kSaltKey);
  // A stored salt that decodes to fewer than 16 bytes is replaced, which changes both hashes from
  // then on.
  if (Sha256::FromHex(hex).size() < 16) {
    hex = Sha256::ToHex(SecureRandom::Bytes(16));
    Preferences::SetString(DeviceInfo::kSaltKey, hex);
  }
  return hex;
}

// The label keeps the two hashes different even when both are made from the host name. Changing a
// label or separator changes every identifier.
std::string Pseudonym(const std::string& salt, const std::string& what, const std::string& value) {
  return Sha256::ToHex(Sha256::Hash(salt + "\n" + what + "\n" + value));
}

}  // namespace

DeviceInfo DeviceInfo::Current() {
  DeviceInfo d;
  struct utsname u{};
  bool haveUname = ::uname(&u) == 0;

  d.deviceModel = FirstLine("/sys/class/dmi/id/product_name");
  if (d.deviceModel.empty()) d.deviceModel = haveUname ? u.machine : "Unknown";
  d.deviceType = "Desktop";
  d.operatingSystem = haveUname ? std::string(u.sysname) + " " + u.release : "Unknown";
  d.processorType = CpuModel();
  if (d.processorType.empty()) d.processorType = haveUname ? u.machine : "Unknown";
  long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGE_SIZE);
  // Multiplied as long long before dividing: 4194304 pages of 4096 bytes give 16384.
  if (pages > 0 && pageSize > 0)
    d.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
  // SDL returns null while no video driver is initialised.
  const char* video = SDL_GetCurrentVideoDriver();
  d.graphicsDeviceName = video ? video : "None";

  std::string salt = Salt();
  std::string host = haveUname ? u.nodename : "";
  std::string machineId = FirstLine("/etc/machine-id");
  d.deviceName = Pseudonym(salt, "name", host).substr(0, 16);
  d.deviceUniqueIdentifier = Pseudonym(salt, "id", machineId.empty() ? host : machineId);
  return d;
}

}  // namespace engine
