// A stored record is a plain struct with a constant kStoredSize and one function,
//
//   void Layout(auto& io, Record& record);
//
// that lists its members in stored order. Given a RecordReader it fills the record, given a
// RecordWriter it stores it, so the two can never disagree. Numbers are little-endian.
#pragma once

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/os/bytes.h"

namespace vantrell {

class RecordReader {
 public:
  explicit RecordReader(ByteView bytes) : rest_(bytes) {}
  bool ok() const { return ok_; }

  template <typename T>
  void Byte(T& value) {
    value = static_cast<T>(Number(1));
  }
  // A byte in which 255 stands for -1.
  void ByteOrNone(int& value) {
    Byte(value);
    if (value == 0xFF) value = -1;
  }
  // Signed when `value` is.
  template <typename T>
  void Word(T& value) {
    const uint32_t word = Number(2);
    value = std::is_signed_v<T> ? static_cast<T>(static_cast<int16_t>(word)) : static_cast<T>(word);
  }
  // For a count or a length that is kept in an int.
  void UnsignedWord(int& value) { value = static_cast<int>(Number(2)); }
  template <typename T>
  void Long(T& value) {
    static_assert(sizeof(T) == 4);
    value = static_cast<T>(Number(4));
  }
  // A text and its terminating zero in a field of `size` bytes.
  void Text(std::string& text, size_t size) {
    text = TextBeforeZero(Take(size)).substr(0, size - 1);
  }
  void Raw(ByteSpan bytes) { std::ranges::copy(Take(bytes.size()), bytes.begin()); }
  // Bytes that are written as zero, or as a fixed word, and never looked at.
  void Reserved(size_t size) { Take(size); }
  void FixedWord(int) { Take(2); }
  // Fails the reading of a record whose values cannot be used.
  void Check(bool sound) { ok_ &= sound; }

 private:
  ByteView Take(size_t size) {
    Check(size <= rest_.size());
    const ByteView taken = rest_.first(std::min(size, rest_.size()));
    rest_ = rest_.subspan(taken.size());
    return taken;
  }
  uint32_t Number(size_t size) {
    uint32_t number = 0;
    for (int shift = 0; const uint32_t byte : Take(size)) {
      number |= byte << shift;
      shift += 8;
    }
    return number;
  }

  ByteView rest_;
  bool ok_ = true;
};

class RecordWriter {
 public:
  explicit RecordWriter(Bytes& out) : out_(out) {}

  void Byte(auto value) { Number(static_cast<uint32_t>(value), 1); }
  void ByteOrNone(int value) { Byte(value); }
  void Word(auto value) { Number(static_cast<uint32_t>(value), 2); }
  void UnsignedWord(int value) { Word(value); }
  void Long(auto value) { Number(static_cast<uint32_t>(value), 4); }
  void Text(std::string_view text, size_t size) {
    text = text.substr(0, size - 1);
    Raw(AsBytes(text));
    Reserved(size - text.size());
  }
  void Raw(ByteView bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
  void Reserved(size_t size) { out_.resize(out_.size() + size); }
  void FixedWord(int value) { Word(value); }
  void Check(bool) {}

 private:
  void Number(uint32_t number, int size) {
    for (int i = 0; i < size; ++i) out_.push_back(static_cast<uint8_t>(number >> 8 * i));
  }

  Bytes& out_;
};

// For the rare layout that must know its direction: kIsReader<decltype(io)>.
template <typename Io>
constexpr bool kIsReader = std::is_same_v<std::remove_cvref_t<Io>, RecordReader>;

// Nothing when the bytes are too few or fail a Check().
template <typename Record>
[[nodiscard]] std::optional<Record> DecodeRecord(ByteView bytes) {
  Record record{};
  RecordReader reader(bytes);
  Layout(reader, record);
  if (!reader.ok()) return std::nullopt;
  return record;
}

template <typename Record>
Bytes EncodeRecord(Record record) {
  Bytes bytes;
  bytes.reserve(Record::kStoredSize);
  RecordWriter writer(bytes);
  Layout(writer, record);
  assert(bytes.size() == Record::kStoredSize);
  return bytes;
}

}  // namespace vantrell
