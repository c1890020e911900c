// The identifiers of the controls inside a Data File field and an Excel Cell field.
#pragma once

namespace vantrell {

enum FileBoxControl {
  kDataFilePath = 152,
  kDataFileView = 153,
  kDataFileSelect = 154,
  kCellValueText = 252,
  kCellFile = 253,
  kCellReference = 254,
  kCellSelect = 255,
};

}  // namespace vantrell
