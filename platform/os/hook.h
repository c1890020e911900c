// How lower code calls upward without knowing whom it calls.
#pragma once

#include <functional>
#include <utility>

namespace vantrell {

// A function that may be left unset; calling it then does nothing and gives a zero result.
template <typename Signature>
class Hook;

template <typename Result, typename... Args>
class Hook<Result(Args...)> {
 public:
  Hook& operator=(std::function<Result(Args...)> function) {
    function_ = std::move(function);
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(function_); }
  Result operator()(Args... args) const {
    return function_ ? function_(std::forward<Args>(args)...) : Result();
  }

 private:
  std::function<Result(Args...)> function_;
};

}  // namespace vantrell
