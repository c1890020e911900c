#include "platform/ui/dialog_template.h"

namespace vantrell::res {
namespace {

template <typename Value>
Node Changed(Node node, Value Node::*member, Value value) {
  node.*member = value;
  return node;
}

}  // namespace

// Out of line, so that the headers full of templates stay quick to compile.
Node::Node(Kind kind, int id, std::string_view text, std::initializer_list<Node> children)
    : kind(kind), id(id), text(text), children(children) {}
Node::Node(const Node&) = default;
Node& Node::operator=(const Node&) = default;
Node::~Node() = default;

Node Node::Chars(int count) const {
  return Changed(*this, &Node::width, count);
}

Node Node::Lines(int count) const {
  return Changed(*this, &Node::height, count);
}

Node Node::Pixels(int width, int height) const {
  return Chars(width).Lines(height);
}

Node Node::Id(int controlId) const {
  return Changed(*this, &Node::id, controlId);
}

Node Node::Headings(std::string_view tabbed) const {
  return Changed(*this, &Node::text, tabbed);
}

Node Node::With(Flag flag) const {
  return Changed(*this, &Node::flags, flags | flag);
}

Form::Form(std::initializer_list<FormRow> rows) : Node(kForm) {
  for (const FormRow& row : rows) children.insert(children.end(), {Label{row.label}, row.control});
}

Grid::Grid(std::initializer_list<Row> rows) : Node(kGrid) {
  children.assign(rows.begin(), rows.end());
}

Default::Default(int id, std::string_view text) : Node(kButton, id, text) {
  flags = kDefault;
}

}  // namespace vantrell::res
