/*
 * Gives fixed names to the key and value pairings of UDictionary, with string or int keys. The
 * classes add no members, so storage, lookup and JSON handling come from the template; its
 * capacity constructors are not inherited, leaving default construction and copying.
 */
#pragma once
// The closed dictionary forms used by records and settings.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "framework/core/UDictionary.h"

class UDictionaryStringString : public UDictionary<std::string, std::string> {};
class UDictionaryStringInt : public UDictionary<std::string, int> {};
class UDictionaryStringBool : public UDictionary<std::string, bool> {};
class UDictionaryStringFloat : public UDictionary<std::string, float> {};
class UDictionaryStringDouble : public UDictionary<std::string, double> {};
class UDictionaryStringColor : public UDictionary<std::string, engine::Color> {};
// Object values are read as paths and filled in later through deferred references, so they are not
// usable right after reading.
class UDictionaryStringObject : public UDictionary<std::string, engine::Ptr<engine::Object>> {};
class UDictionaryIntInt : public UDictionary<int, int> {};
class UDictionaryIntBool : public UDictionary<int, bool> {};
class UDictionaryIntString : public UDictionary<int, std::string> {};
class UDictionaryIntFloat : public UDictionary<int, float> {};
class UDictionaryIntDouble : public UDictionary<int, double> {};
class UDictionaryIntColor : public UDictionary<int, engine::Color> {};
class UDictionaryIntObject : public UDictionary<int, engine::Ptr<engine::Object>> {};
