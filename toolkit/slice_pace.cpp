/*
 * Scales the step time by what the last slice took: 15 with 5 of layout allows 112.5, cut to 22.5.
 */
#include "toolkit/slice_pace.hpp"

#include <algorithm>

namespace Gui {

void Slice_Pace::Slice_Took(double work, double layout)
{
    work = std::max(work, 0.0);
    layout = std::max(layout, 0.0);
    // At least 1, so that a slice measured as 0 does not divide by zero.
    const double took = std::max(work + layout, 1.0);
    const double share = std::max(steps_ * Slice / took, layout);
    steps_ = std::clamp(std::min(share, steps_ * Most_Growth), Least_Steps, Most_Steps);
}

} // namespace Gui
