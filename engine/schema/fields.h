// Looking up and measuring fields. A search that finds nothing gives kNone.
// A descriptor or a table is cleared by assigning {} to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/records/fld_desc.h"

namespace vantrell {

inline constexpr int kMaxTelephone = 39;
inline constexpr int kMaxDataFilePath = 128;
inline constexpr int kMaxPictureName = 12;

// The table of a new category: the two buttons and the name.
FldTable NewFldTable();
// A field as it is when newly added: no flags, and the maximum length of its type.
FldDesc NewFldDesc(std::string_view name, FldType type);
FldDesc LinkFldDesc(LinkNum end);

// The slots in use from the name on, all of them or those whose type has one of `properties`.
std::vector<FldNum> ListFlds(const FldTable& fields);
std::vector<FldNum> ListFlds(const FldTable& fields, uint16_t properties);
std::vector<FldNum> ListRadioBtns(const FldTable& fields, FldNum group);  // In slot order.

FldNum FindFreeFldSlot(const FldTable& fields);
FldNum FindRadioBtn(const FldTable& fields, FldNum group, std::string_view name);
FldNum FindDefaultRadio(const FldTable& fields, FldNum group);
FldNum FindLinkFld(const FldTable& fields, LinkNum end);

// A field's name; for a connection field, the connection's name and its target category's.
std::string GetFldDispName(const FldDesc& desc);
std::string GetFldDispName(ClassNum category, FldNum field);

// By display name.
FldNum FindFldNameNoCase(const FldTable& fields, std::string_view name);
FldNum FindFldByName(ClassNum category, std::string_view name);
// The field of exactly this name if it has the type, else the first of the type in any case.
FldNum FindFldByNameType(ClassNum category, FldType type, std::string_view name);

// Whether fields of the type are edited as plain text.
bool IsTextLikeType(FldType type);

// The bytes that a field's value takes in an item record, without its tag; 0 when it has none.
int FldValueSize(const FldDesc& desc);
int CalcObjRecLen(const FldTable& fields);

}  // namespace vantrell
