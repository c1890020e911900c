// Each category's first detail form, from the places that its fields had on its only form.
#include "converter/core/phases/phases.h"
#include "engine/schema/fields.h"
#include "schema/forms/form_layout.h"
#include "schema/forms/form_metrics.h"

namespace vantrell::converter {
namespace {

// 32767, the largest signed 16-bit value; places and sizes are clamped to it.
constexpr int kLargestMeasure = 0x7FFF;
constexpr FormSize kLetterBoxSize{466, 180};

const FontRec kFirstFont{"Helv", 0x20};
const FontRec kFormFont{"Helv", kProportionalFace};
const FontRec kBoxFont{"SYSTEM", kProportionalFace};

bool IsBox(FldType type) {
  return IsFixedBox(type) || type == kLetterType;
}

// Raises sizes that have come out as zero or negative, as happens when a label is longer than its
// field is wide.
FormSize AtLeastOne(FormSize size) {
  return {std::clamp(size.width, 1, kLargestMeasure), std::clamp(size.height, 1, kLargestMeasure)};
}

// The index is kNone when the font could not be found or stored; BuildDetailForms tests for that
// once the form is built.
FontSpec MakeCtlFontSpec(const FontRec& font) {
  return {FindFontRec(font), GetDefaultFontSize()};
}

// Without gaps, since the tab order of a form ends at the first one.
void NumberTabPositions(const PredClassRec& old, LytBody& body) {
  std::vector<FldNum> order;
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    if (old.fields[field].InUse()) order.push_back(field);
  }
  // Stable, so fields with equal old positions keep their slot order. Three fields with old
  // positions 5, 2 and 9 get kNameFld + 1, kNameFld and kNameFld + 2.
  std::ranges::stable_sort(order, {}, [&](FldNum field) { return old.fields[field].tabPosition; });
  body[kCancelButtonFld].tabPosition = kCancelButtonFld;
  for (int position = kNameFld; const FldNum field : order) body[field].tabPosition = position++;
}

class FormBuilder {
 public:
  explicit FormBuilder(const ConvData& data) : data_(data) {}

  DetailForm Build(ClassNum category) const {
    const PredClassRec& old = data_.pred.Class(category);
    DetailForm form{{.name = kStrInitialFormName.str(),
                     .description = kStrInitialFormDescription.str(),
                     .filter = {.category = category},
                     .labelFont = font_,
                     .valueFont = font_,
                     .size = AtLeastOne(ToTenths(old.header.formWidth, old.header.formHeight))}};
    for (FldNum field = 0; field < kFldSlots; ++field) {
      const PredFldDesc& desc = old.fields[field];
      if (!desc.InUse()) continue;
      const bool isButton = desc.type == FldType::kRadioButton;
      // A radio button takes its look from the field of its group but its place from its own
      // description. The place has to be set second, since this assignment replaces the whole
      // control.
      form.body[field] = isButton ? ButtonOfGroup(old.Field(desc.group)) : CtlDefaults(desc);
      SetCtlPlace(form.body[field], desc);
    }
    MakeMaster(form.body.master());
    NumberTabPositions(old, form.body);
    return form;
  }

 private:
  LytCtl CtlDefaults(const PredFldDesc& desc) const {
    // Boxes use their own font and colors and take neither label nor value settings from the
    // master.
    const bool box = IsBox(desc.type);
    LytCtl ctl{.shown = true, .labelColor = kFormBlack, .valueColor = kFormBlack};
    ctl.labelFont = ctl.valueFont = box ? MakeCtlFontSpec(kBoxFont) : font_;
    if (!box && !DrawsOwnLabel(desc.type)) ctl.companion = ctl.alignment = Alignment::kMaster;
    ctl.labelAbove = desc.Has(kPredLabelAbove) || desc.type == FldType::kImage;
    // The master's label would bring the master's placement with it.
    ctl.masterLabel = !box && !ctl.labelAbove;
    ctl.masterValue = !box;
    if (desc.type == FldType::kRadioGroup) {
      ctl.buttonsPerRow = std::min(desc.buttonsPerRow, kMaxRadioButtons);
    }
    if (desc.type == FldType::kImage) {
      // Keeps at most one of the two flags. If both are set, kFldActualSize wins; if neither is,
      // the style is 0.
      ctl.imageStyle = desc.flags & (desc.Has(kFldActualSize) ? kFldActualSize : kFldKeepShape);
    }
    return ctl;
  }

  LytCtl ButtonOfGroup(const PredFldDesc& group) const {
    // Only the type and the group's flags are filled in. Those flags can include kPredLabelAbove,
    // which holds for the group's label and not for the buttons, hence the reset below.
    LytCtl ctl = CtlDefaults({.type = FldType::kRadioButton, .flags = group.flags});
    ctl.labelAbove = false;
    return ctl;
  }

  // The master cannot refer to itself, so both master flags are off and every font, color and
  // alignment is given here.
  void MakeMaster(LytCtl& ctl) const {
    ctl.labelFont = ctl.valueFont = font_;
    ctl.labelColor = ctl.valueColor = kFormBlack;
    ctl.companion = ctl.alignment = Alignment::kLabelStart;
    ctl.masterLabel = ctl.masterValue = ctl.labelAbove = false;
  }

  void SetCtlPlace(LytCtl& ctl, const PredFldDesc& desc) const {
    const auto tenths = [&](int units, int pixels, int unitsEach) {
      // Multiplied out before the one division, so that rounding down happens once. With 4 units
      // to a character of 8 pixels, 6 units would stand for 12 pixels. A negative place becomes 0.
      const int exact = units * pixels * kTenthsPerInch / (metrics_.dpi * unitsEach);
      return std::clamp(exact, 0, kLargestMeasure);
    };
    ctl.x = tenths(desc.rect.x, metrics_.fixedCharWidth, kUnitsPerChar);
    ctl.y = tenths(desc.rect.y, metrics_.fixedLineHeight, kUnitsPerLine);
    ctl.size = AtLeastOne(CtlSize(desc));
  }

  // The unit depends on the branch: EditCtlSize and LinkCtlSize count characters and lines, while
  // ImageCtlSize and ToTenths return tenths.
  FormSize CtlSize(const PredFldDesc& desc) const {
    if (IsTextLikeType(desc.type)) return EditCtlSize(desc);
    if (desc.type == kLetterType) return kLetterBoxSize;
    switch (desc.type) {
      case FldType::kImage: return ImageCtlSize(desc.rect);
      case FldType::kConnection: return LinkCtlSize(desc);
      case FldType::kSaveButton:
      case FldType::kCancelButton: return kFormButtonSize;
      case FldType::kExcelCell: return kExcelCellBoxSize;
      case FldType::kDataFile: return kDataFileBoxSize;
      default: return ToTenths(desc.rect.width, desc.rect.height);
    }
  }

  FormSize EditCtlSize(const PredFldDesc& desc) const {
    PredRect rect = desc.rect;
    if (desc.Has(kPredVScroll)) {
      // The old rectangle includes the scroll bar. Its pixels are turned into units here: a bar of
      // 16 pixels beside characters of 8 takes off two characters' worth.
      rect.width -= metrics_.scrollBarWidth * kUnitsPerChar / metrics_.fixedCharWidth;
    }
    // A field of one line loses no height, even when the flag is set.
    if (desc.Has(kPredHScroll) && desc.lines > 1) {
      rect.height -= metrics_.scrollBarWidth * kUnitsPerLine / metrics_.fixedLineHeight;
    }
    FormSize size = WithoutLabel(desc, rect, std::ssize(desc.name) + 1);
    --size.width;  // For the frame.
    return size;
  }

  FormSize LinkCtlSize(const PredFldDesc& desc) const {
    // Stands in when the link number lies beyond the table, as it does when there was no link
    // file. Otherwise the label is the connection's name followed by the target category's name.
    size_t labelLength = kMaxSchemaName + 1;
    if (desc.link < std::ssize(data_.links)) {
      const LinkDef& def = data_.links[desc.link];
      labelLength = def.name.size() + data_.pred.Class(def.target).header.name.size();
    }
    return WithoutLabel(desc, desc.rect, labelLength);
  }

  // In characters and lines.
  static FormSize WithoutLabel(const PredFldDesc& desc, const PredRect& rect, int labelLength) {
    // Parts of a character or line are dropped. A label above costs one line, so 5 lines become 4;
    // a label of 8 characters at the side turns a width of 30 into 22. The result can be negative
    // until AtLeastOne has seen it.
    const FormSize whole{rect.width / kUnitsPerChar, rect.height / kUnitsPerLine};
    if (desc.Has(kPredLabelAbove)) return {whole.width, whole.height - 1};
    return {whole.width - labelLength, whole.height};
  }

  FormSize ImageCtlSize(const PredRect& rect) const {
    constexpr int kInset = 4;
    constexpr int kLabelUnits = 10;
    constexpr int kNarrowChars = 3;
    const FormFontMetrics font = metrics_.measureFont(font_);
    const int frame = 2 * (kInset + metrics_.border);
    // A fifth wider than the font's own width, rounded down: 7 pixels become 8.
    const int wideChar = font.charWidth * 6 / 5;
    int chars = rect.width / kUnitsPerChar;
    // Widths below 3 characters gain one, so 2 becomes 3 and 3 stays 3.
    if (chars < kNarrowChars) ++chars;
    const int lines = std::max((rect.height - kLabelUnits) / kUnitsPerLine, 1);
    return {metrics_.ToTenths(frame + wideChar * chars),
            metrics_.ToTenths(frame + font.lineHeight * lines)};
  }

  FormSize ToTenths(int width, int height) const {
    return {metrics_.ToTenths(metrics_.fixedCharWidth * width / kUnitsPerChar),
            metrics_.ToTenths(metrics_.fixedLineHeight * height / kUnitsPerLine)};
  }

  const ConvData& data_;
  const FormMetrics metrics_;
  // Looks the font up as soon as a builder is made, so LoadFontTable must have succeeded by then.
  const FontSpec font_ = MakeCtlFontSpec(kFormFont);
};

bool NamesOnlyStoredFonts(const DetailForm& form) {
  // Testing the label font is enough, because CtlDefaults and MakeMaster give label and value the
  // same font.
  return std::ranges::none_of(form.body,
                              [](const LytCtl& ctl) { return ctl.labelFont.index == kNone; });
}

}  // namespace

bool BuildDetailForms(Conversion& conv, ConvData& data) {
  if (!conv.Rewrite(kFontFile, EncodeRecord(kFirstFont))) return false;
  if (!LoadFontTable()) return conv.Fail(kStrCannotRead, kFontFile);
  // A merged category shows its items with the forms of the categories that it merges.
  for (const ClassNum category : data.PlainClasses()) {
    // The form is kept in ConvData, and the reference points to that copy.
    const DetailForm& form = data.classes[category].form = FormBuilder(data).Build(category);
    if (!NamesOnlyStoredFonts(form)) return conv.Fail(kStrCannotWrite, kFontFile);
    if (!conv.Pump() || !WriteFormFile(conv, category, form)) return false;
  }
  return true;
}

bool WriteFormFile(Conversion& conv, ClassNum category, const DetailForm& form) {
  // EncodeFormFile puts a header in front, which is cut off again because Rewrite is given
  // contents without one, as it is for the item records.
  const Bytes file = EncodeFormFile(kInterimHeader, {&form, 1});
  return conv.Rewrite(LytFileName(category), ByteView(file).subspan(kDataHeaderSize));
}

}  // namespace vantrell::converter
