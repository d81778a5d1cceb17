#pragma once
// Installs the debug overlay where the debug tools are built in (a build
// configured with TW_DEBUG_FLAGS); the delivered game never shows it.
struct DebugTools {
  static constexpr bool Enabled() {
#ifdef TW_DEBUG_FLAGS
    return true;
#else
    return false;
#endif
  }
  // Makes the overlay's root when enabled; whether it was made.
  static bool Install();
};
