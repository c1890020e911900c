// The host's locale as the environment names it, for the life of one object. The locales need not
// be installed: the toolkit knows them all.
#pragma once

#include <cstdlib>
#include <map>
#include <string>

namespace vantrell {

class HostLocale {
 public:
  using Variables = std::map<std::string, std::string>;

  // Every locale variable that is not given is unset.
  explicit HostLocale(const Variables& variables) {
    for (const char* variable : kVariables) {
      if (const char* value = std::getenv(variable)) saved_[variable] = value;
      ::unsetenv(variable);
    }
    for (const auto& [variable, value] : variables) ::setenv(variable.c_str(), value.c_str(), 1);
  }
  HostLocale(const HostLocale&) = delete;
  ~HostLocale() {
    for (const char* variable : kVariables) {
      const auto value = saved_.find(variable);
      if (value == saved_.end()) {
        ::unsetenv(variable);
      } else {
        ::setenv(variable, value->second.c_str(), 1);
      }
    }
  }

 private:
  static constexpr const char* kVariables[] = {"LC_ALL",     "LANG",           "LC_MESSAGES",
                                               "LC_NUMERIC", "LC_MONETARY",    "LC_TIME",
                                               "LC_COLLATE", "LC_MEASUREMENT", "LC_CTYPE"};
  Variables saved_;
};

}  // namespace vantrell
