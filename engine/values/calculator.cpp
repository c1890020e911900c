/*
 * Evaluates a formula by recursive descent, eating the text from the front of rest_. Expression()
 * handles sums, Term() products and Factor() signs, parentheses, fields and numbers, so precedence
 * follows from who calls whom. Values are integers scaled by a power of ten: with two decimals,
 * 1.50 is 150.
 */
#include "engine/values/calculator.h"

#include <cstdlib>
#include <limits>

#include "engine/values/intl.h"
#include "engine/values/scan.h"
#include "platform/os/scope_exit.h"

namespace vantrell {
namespace {

// Bounds the recursion, which each parenthesis or minus sign deepens, so that a long run of them
// cannot exhaust the stack.
constexpr int kMaxNesting = 100;
// Far beyond any result, and low enough that the sum of two values cannot wrap.
constexpr int64_t kMaxIntermediate = std::numeric_limits<int64_t>::max() / 4;

// After an error the calculation runs on with zeros, and Run() discards it.
class Calculator {
 public:
  Calculator(std::string_view text, const CalcSetup& setup) : rest_(text), setup_(setup) {
    for (int place = 0; place < setup.decimals; ++place) scale_ *= 10;
  }

  std::optional<int32_t> Run() {
    int64_t value = Expression();
    // The arithmetic is done in 64 bits, and only the end result must fit into 32.
    if (value != static_cast<int32_t>(value)) value = NoResult();
    scan::SkipSpace(rest_);
    // Text left over is an error too, as the parenthesis in "5)".
    if (failed_ || !rest_.empty()) return std::nullopt;
    return static_cast<int32_t>(value);
  }

 private:
  int64_t Expression() {
    // Looping rather than recursing on the right groups from the left: 10-4-3 is 3, not 9.
    for (int64_t sum = Term();;) {
      if (Take('+')) {
        sum = Bounded(sum + Term());
      } else if (Take('-')) {
        sum = Bounded(sum - Term());
      } else {
        return sum;
      }
    }
  }

  int64_t Term() {
    for (int64_t term = Factor();;) {
      if (Take('*')) {
        // Both factors carry the scale, so one is divided out: 1.50 * 0.25 is 150 * 25 / 100 = 37,
        // or 0.37.
        term = Product(term, Factor()) / scale_;
      } else if (Take('/')) {
        // Scaled up before dividing, to keep the decimals: 2 / 3 is 20000 / 300, rounded to 67, or
        // 0.67.
        term = Quotient(Product(term, scale_), Factor());
      } else {
        return term;
      }
    }
  }

  int64_t Factor() {
    const ScopedValue nested(nesting_, nesting_ + 1);
    if (nesting_ > kMaxNesting) return Fail();
    if (Take('-')) return -Factor();
    if (Take('(')) {
      const int64_t value = Expression();
      return Take(')') ? value : Fail();
    }
    return setup_.operand && !rest_.empty() && CodedField(rest_[0]) != kNone ? Field() : Number();
  }

  int64_t Field() {
    const std::optional<CalcOperand> operand = setup_.operand(CodedField(rest_[0]));
    rest_.remove_prefix(1);
    if (!operand) return Fail();
    return operand->inMinorUnits ? operand->value : operand->value * scale_;
  }

  // "5", "$5", "5 $"; after a leading symbol, "-5" and "(5)" are negative.
  int64_t Number() {
    // Without a leading symbol, Factor() has already taken any minus or parenthesis, so "(5)" is 5
    // while "$(5)" is -5.
    const bool symbolLeads = TakeSymbol();
    const bool parenthesised = symbolLeads && Take('(');
    const bool negative = parenthesised || (symbolLeads && Take('-'));
    scan::SkipSpace(rest_);
    if (rest_.empty() || (!IsDigit(rest_[0]) && rest_[0] != Intl.decimalSep)) return Fail();
    const std::optional<int64_t> amount = scan::TakeAmount(rest_, setup_.decimals);
    // Allows a magnitude one above the largest 32-bit value, as the smallest negative number needs
    // it.
    if (!amount || *amount - 1 > std::numeric_limits<int32_t>::max()) return Fail();
    if (parenthesised && !Take(')')) return Fail();
    if (!symbolLeads) TakeSymbol();
    return negative ? -*amount : *amount;
  }

  bool Take(char c) {
    scan::SkipSpace(rest_);
    return scan::Take(rest_, c);
  }

  bool TakeSymbol() {
    scan::SkipSpace(rest_);
    return scan::Take(rest_, Intl.currencySym) || scan::Take(rest_, kNeutralCurrencySym);
  }

  int64_t Product(int64_t a, int64_t b) {
    // Checked by division beforehand, since the product itself could overflow.
    return b != 0 && std::abs(a) > kMaxIntermediate / std::abs(b) ? NoResult() : a * b;
  }

  int64_t Quotient(int64_t a, int64_t b) {
    if (b == 0) return NoResult();
    // Half the divisor is added to the magnitude, and the sign is applied afterwards: -5 / 2
    // without decimals is (5 + 1) / 2 = 3, so -3.
    const int64_t magnitude = (std::abs(a) + std::abs(b) / 2) / std::abs(b);
    return (a < 0) == (b < 0) ? magnitude : -magnitude;
  }

  int64_t Bounded(int64_t value) { return std::abs(value) > kMaxIntermediate ? NoResult() : value; }

  int64_t NoResult() { return setup_.checkOnly ? 0 : Fail(); }

  int64_t Fail() {
    failed_ = true;
    return 0;
  }

  std::string_view rest_;
  const CalcSetup& setup_;
  int64_t scale_ = 1;
  int nesting_ = 0;
  bool failed_ = false;
};

}  // namespace

std::optional<int32_t> Calculate(std::string_view text, const CalcSetup& setup) {
  return Calculator(text, setup).Run();
}

}  // namespace vantrell
