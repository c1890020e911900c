# Writes OUTPUT, a table of every dialog template that the resource headers of both programs
# define, so that a test can go through them all and none is forgotten. A template made by a
# function of one text is made with a sample label.
#
#   cmake -DSOURCE=<source tree> -DOUTPUT=<file.cpp> -P dialog_table.cmake

file(GLOB HEADERS ${SOURCE}/resources/dialogs/*.h)
list(APPEND HEADERS ${SOURCE}/resources/converter/dialogs.h)

set(includes "")
set(entries "")
set(made "")
set(count 0)
foreach(header ${HEADERS})
  file(READ ${header} text)
  string(REGEX MATCH "resources/.*$" name ${header})
  string(APPEND includes "#include \"${name}\"\n")
  set(words "namespace vantrell::res::[a-z_0-9]+ {|inline const DialogTemplate k[A-Za-z0-9]+")
  string(APPEND words "|inline DialogTemplate [A-Za-z0-9]+\\(std::string_view [A-Za-z0-9]+\\)")
  string(REGEX MATCHALL "${words}" found "${text}")
  set(space "")
  foreach(word ${found})
    if(word MATCHES "^namespace vantrell::(res::[a-z_0-9]+) {$")
      set(space ${CMAKE_MATCH_1})
    elseif(word MATCHES "^inline const DialogTemplate (k[A-Za-z0-9]+)$")
      string(APPEND entries "    {\"${space}::${CMAKE_MATCH_1}\", &${space}::${CMAKE_MATCH_1}},\n")
    elseif(word MATCHES "^inline DialogTemplate ([A-Za-z0-9]+)\\(")
      set(call "${space}::${CMAKE_MATCH_1}(\"&Name:\")")
      string(APPEND made "const res::DialogTemplate kMade${count} = ${call};\n")
      string(APPEND entries "    {\"${space}::${CMAKE_MATCH_1}\", &kMade${count}},\n")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
endforeach()

set(code "// Made by the build from the resource headers.\n")
string(APPEND code "#include \"tests/platform/ui/dialog_table.h\"\n\n")
string(APPEND code "${includes}\nnamespace vantrell {\nnamespace {\n\n${made}\n")
string(APPEND code "const TemplateEntry kEntries[] = {\n${entries}};\n\n}  // namespace\n\n")
string(APPEND code "std::span<const TemplateEntry> EveryDialogTemplate() {\n")
string(APPEND code "  return kEntries;\n}\n\n")
string(APPEND code "}  // namespace vantrell\n")
file(WRITE ${OUTPUT}.new "${code}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
