#pragma once
// Small helpers for writing C++ text.
#include <set>
#include <string>
#include <vector>

namespace idgen {

// A C++ string literal for s.
std::string Quoted(const std::string& s);

// "// line" for each line of doc, indented.
std::string Comment(const std::vector<std::string>& doc, const std::string& indent = "");

// #include lines, sorted: <system> headers first, then "project" headers.
std::string IncludeBlock(const std::set<std::string>& system, const std::set<std::string>& project);

// The banner of every generated file.
std::string Banner(const std::string& schemaFile);

// Appends line and a newline to o.
inline void Emit(std::string& o, const std::string& line) { o += line + "\n"; }

}  // namespace idgen
