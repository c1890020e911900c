// Where the folders meet: every hook is filled here, and here each feature hears of the moments
// of a run that concern it.
#pragma once

namespace vantrell {

// Fills the hooks and names the procedure of each kind of child window.
void WireProgram();

// The main window exists and the database is open; and the main window is about to go.
void StartServices();
void StopServices();

// Also after a failure, with NoDatabase set.
void AfterDatabaseOpened();
// The child windows are closed already.
void BeforeDatabaseCloses();

// Every two seconds.
void OnClockCheck();

// One for each folder.
void WireShell();
void WireSchema();
void WireViews();
void WireDde();
void WireDetail();
void WirePrint();
void WireLetters();
void WireAgents();

}  // namespace vantrell
