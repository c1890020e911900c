// The names of months and weekdays. They are English in every locale, as date phrases are.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr String kStrMonthNames[] = {{0, "January"}, {0, "February"}, {0, "March"},
                                            {0, "April"},   {0, "May"},      {0, "June"},
                                            {0, "July"},    {0, "August"},   {0, "September"},
                                            {0, "October"}, {0, "November"}, {0, "December"}};

inline constexpr String kStrWeekdayNames[] = {{0, "Sunday"},    {0, "Monday"},   {0, "Tuesday"},
                                              {0, "Wednesday"}, {0, "Thursday"}, {0, "Friday"},
                                              {0, "Saturday"}};

}  // namespace vantrell
