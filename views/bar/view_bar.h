// The saved views in the main window: the list that ends the Views menu, and the view bar, a
// column of icons in its side bar.
#pragma once

namespace vantrell {

// Call once the main window exists. The bar lives as long as that does.
void CreateViewBar();

// Shows both anew, after the view directory or the preferences changed.
void RefreshViewLists();

// The View Bar Preferences dialog.
void ViewBarPrefsCmd();

}  // namespace vantrell
