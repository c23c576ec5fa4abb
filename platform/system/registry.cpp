#include "platform/system/registry.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace vorpeth {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool IsPredefinedRoot(RegistryKey key) { return key >= 0x80000000 && key <= 0x80000006; }

}  // namespace

std::string MemoryRegistry::KeyName(RegistryKey root, std::string_view subKey) {
  std::string name = std::to_string(root);
  if (!subKey.empty()) {
    name += '\\';
    name += Lower(subKey);
  }
  return name;
}

void MemoryRegistry::SetValue(RegistryKey root, std::string_view subKey, std::string_view valueName,
                              std::uint32_t type, std::string data) {
  keys_[KeyName(root, subKey)][Lower(valueName)] = Value{type, std::move(data)};
}

void MemoryRegistry::SetString(RegistryKey root, std::string_view subKey,
                               std::string_view valueName, std::string_view text, bool withNul) {
  std::string data(text);
  if (withNul) data.push_back('\0');
  SetValue(root, subKey, valueName, kRegSz, std::move(data));
}

void MemoryRegistry::SetDword(RegistryKey root, std::string_view subKey, std::string_view valueName,
                              std::uint32_t value) {
  std::string data(4, '\0');
  for (int i = 0; i < 4; ++i) data[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  SetValue(root, subKey, valueName, kRegDword, std::move(data));
}

void MemoryRegistry::AddKey(RegistryKey root, std::string_view subKey) {
  keys_[KeyName(root, subKey)];
}

std::int32_t MemoryRegistry::RegOpenKeyExA(RegistryKey key, std::string_view subKey,
                                           std::uint32_t options, std::uint32_t samDesired,
                                           RegistryKey& result) {
  opens_.push_back(OpenRequest{key, std::string(subKey), options, samDesired});
  std::string name;
  if (IsPredefinedRoot(key)) {
    name = KeyName(key, subKey);
  } else if (auto parent = open_.find(key); parent != open_.end()) {
    name = subKey.empty() ? parent->second : parent->second + '\\' + Lower(subKey);
  } else {
    return kErrorInvalidHandle;
  }
  if (!subKey.empty() && !keys_.contains(name)) return kErrorFileNotFound;
  if ((samDesired & ~granted_) != 0) return kErrorAccessDenied;
  result = nextHandle_++;
  open_[result] = name;
  return kErrorSuccess;
}

std::int32_t MemoryRegistry::RegQueryValueExA(RegistryKey key, std::string_view valueName,
                                              std::uint32_t& type, char* data,
                                              std::uint32_t& dataSize) {
  queries_.push_back(QueryRequest{std::string(valueName), dataSize});
  const auto handle = open_.find(key);
  if (handle == open_.end()) return kErrorInvalidHandle;
  const auto values = keys_.find(handle->second);
  if (values == keys_.end()) return kErrorFileNotFound;
  const auto value = values->second.find(Lower(valueName));
  if (value == values->second.end()) return kErrorFileNotFound;

  const std::string& bytes = value->second.Data;
  const auto needed = static_cast<std::uint32_t>(bytes.size());
  type = value->second.Type;
  if (data == nullptr) {
    dataSize = needed;
    return kErrorSuccess;
  }
  if (needed > dataSize) {
    dataSize = needed;
    return kErrorMoreData;
  }
  std::memcpy(data, bytes.data(), bytes.size());
  dataSize = needed;
  return kErrorSuccess;
}

std::int32_t MemoryRegistry::RegCloseKey(RegistryKey key) {
  return open_.erase(key) == 1 ? kErrorSuccess : kErrorInvalidHandle;
}

}  // namespace vorpeth
