// Builds Marlown 1.1 data directories. It writes every byte by its offset and shares no record
// layout with the converter, so that a mistake in one shows against the other.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/records/fld_desc.h"
#include "platform/os/path.h"

namespace vantrell::converter {

// A place in a file, which grows as it is written to.
class PredBytes {
 public:
  PredBytes(Bytes& file, size_t start) : file_(file), start_(start) {}

  PredBytes At(size_t offset) const { return {file_, start_ + offset}; }
  const PredBytes& Byte(size_t offset, int value) const;
  const PredBytes& Words(size_t offset, const std::vector<int>& values) const;
  const PredBytes& Long(size_t offset, int value) const;
  const PredBytes& Text(size_t offset, std::string_view text) const;  // And a zero.
  const PredBytes& Reach(size_t size) const;

 private:
  Bytes& file_;
  size_t start_;
};

struct PredField {
  std::string name;
  FldType type = FldType::kText;
  int maxLength = 0;
  int flags = 0;
  int lines = 1;
  std::string attrText;
  FldNum group = 0;
  int position = 0;
};

class PredDirBuilder {
 public:
  using Value = std::variant<int, std::string>;

  PredDirBuilder();

  // The fields take the slots from 3 on, and lie one below the other on the form.
  ClassNum AddCategory(const std::string& name, int capacity, const std::vector<PredField>& fields);
  // Gives each category a connection field in its next slot.
  LinkNum AddConnection(const std::string& name, const std::string& reverseName, ClassNum from,
                        ClassNum to);
  ObjNum AddItem(ClassNum category, const std::string& name,
                 const std::map<FldNum, Value>& values = {});
  void DeleteFirstItem(ClassNum category);
  void ConnectOneWay(LinkNum end, ObjNum item, ObjNum target);
  void Connect(LinkNum end, ObjNum item, ObjNum target);

  // These start their record off sound; the last two with a filter that passes everything.
  PredBytes AddReport(const std::string& name, ClassNum category, std::vector<int> columns);
  PredBytes AddView(const std::string& name, int type, ClassNum category, int report = kNone);
  PredBytes AddRule(const std::string& name, LinkNum end, ObjNum item);

  PredBytes File(const std::string& name);  // After its header.
  PredBytes Record(const std::string& file, size_t size, int number);
  PredBytes Category(ClassNum category) { return Record("OBJECTS.PIM", 3683, category); }
  PredBytes Field(ClassNum category, FldNum field) {
    return Category(category).At(43 + 70 * field);
  }
  PredBytes ItemName(ClassNum category, ObjNum item);
  PredBytes ItemValue(ClassNum category, ObjNum item, FldNum field);

  [[nodiscard]] bool SaveTo(const Path& dir) const;

  std::map<std::string, Bytes> files;  // With the upper-case names of their time.

 private:
  struct Class {
    int capacity = 0;
    std::vector<PredField> fields;
    int items = 0;
  };

  FldNum AddField(ClassNum category, const PredField& field);
  size_t FieldOffset(ClassNum category, FldNum field) const;
  void AddLongText(ClassNum category, ObjNum item, FldNum field, const std::string& text);
  PredBytes Append(const std::string& file, size_t size);

  std::vector<Class> classes_;
  std::vector<std::pair<ClassNum, ClassNum>> ends_;
};

}  // namespace vantrell::converter
