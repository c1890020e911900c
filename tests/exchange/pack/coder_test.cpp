/*
 * Packs bytes into 12-bit codes and unpacks them again, with the code table also tested by itself.
 * Packer and unpacker build the same table independently, so both must recycle the same code at
 * each step. Long inputs fill the table many times over to prove that.
 */
#include "exchange/pack/coder.h"

#include <gmock/gmock.h>

#include <random>

namespace vantrell {
namespace {

Bytes Pack(ByteView input) {
  Packer packer;
  Bytes codes;
  packer.Add(input.first(input.size() / 2), codes);
  packer.Add(input.subspan(input.size() / 2), codes);
  packer.Finish(codes);
  return codes;
}

Bytes RandomBytes(size_t size, int distinct) {
  std::mt19937 random(distinct);
  Bytes bytes(size);
  for (uint8_t& byte : bytes) byte = random() % distinct;
  return bytes;
}

TEST(CoderTest, WritesTwelveBitCodesAndTheFill) {
  // Code 0 ends the data, and a second 0 fills up the last byte: two codes make three bytes. A
  // byte's code is its value plus one, so a is 0x062.
  EXPECT_EQ(Pack({}), (Bytes{0, 0, 0}));
  EXPECT_EQ(Pack(AsBytes("a")), (Bytes{0x06, 0x20, 0}));
  // a, b, ab, aba: the last code is used as soon as it is made.
  EXPECT_EQ(Pack(AsBytes("abababa")), (Bytes{0x06, 0x20, 0x63, 0x10, 0x11, 0x03, 0, 0, 0}));
}

TEST(CoderTest, RecyclesTheOldestLeafUnlessItIsThePrefix) {
  CodeTable table;
  // 258 continues 257, so 257 is no leaf at first and 258 is the oldest one.
  for (Code code = kFirstStringCode; code < kCodeCount; ++code) {
    table.Define(code, code == 258 ? 257 : CodeOfByte('a'), 'b');
  }
  EXPECT_EQ(table.NextCode(CodeOfByte('x')), 258);
  EXPECT_EQ(table.NextCode(258), 259);
  table.Define(258, CodeOfByte('x'), 'y');
  EXPECT_EQ(table.NextCode(CodeOfByte('x')), 259) << "257 is a leaf again, but a new one";
}

TEST(CoderTest, StaysInStepThroughLongRecycling) {
  // Eight million equal bytes grow the dictionary into one chain with a single leaf.
  Bytes oneChain(8'000'000, 0);
  oneChain.insert(oneChain.end(), {1, 0, 0, 1, 1, 0});
  for (const Bytes& input : {RandomBytes(300'000, 256), RandomBytes(900'000, 3), oneChain}) {
    Bytes output;
    EXPECT_EQ(Unpacker().Add(Pack(input), output), Unpacker::State::kEnded);
    EXPECT_TRUE(output == input);
  }
}

TEST(CoderTest, RefusesACodeNotYetMade) {
  Bytes output;
  // The codes are 0x062 and 0x102, which is 258, but after one byte only 257 can be due.
  EXPECT_EQ(Unpacker().Add(Bytes{0x06, 0x21, 0x02}, output), Unpacker::State::kDamaged);
}

}  // namespace
}  // namespace vantrell
