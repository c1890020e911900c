// The letter settings of the configuration ini: the section of the letters, and one section for
// each word processor.
#pragma once

#include <array>
#include <string>

#include "platform/os/path.h"

namespace vantrell {

inline constexpr int kMaxWordProcs = 20;
inline constexpr int kMaxLtrExt = 3;
inline constexpr int kMaxDdeName = 25;
inline constexpr int kMaxDdeCommand = 255;

struct LtrPref {
  Path logDir;
  std::string textExt;
  Path textApp;
  int count = 0;  // Of `names`; an empty name among them is a free place.
  int selected = 0;
  std::array<std::string, kMaxWordProcs> names;
};

struct WordProcPref {
  std::string ext;
  Path app;
  std::string ddeAppName;
  std::string ddeTopicName;
  // Commands with "|" between them, in which "(-Template-)" and "(-Filename-)" stand for paths.
  std::string ddeView;
  std::string ddePrint;
  std::string ddePrintAll;
  std::string ddeOpenTemplate;
};

LtrPref ReadLtrPrefs();
bool WriteLtrPrefs(const LtrPref& prefs);
bool WriteWordProcList(const LtrPref& prefs);  // The count, the selection and the names alone.

// A number that names no word processor reads as empty and cannot be written.
WordProcPref ReadWordProcPrefs(int number);
bool WriteWordProcPrefs(int number, const WordProcPref& prefs);
WordProcPref SelectedWordProc();

bool IsTextExt(std::string_view extension);

}  // namespace vantrell
