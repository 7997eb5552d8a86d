#pragma once
// How long each slice of the expand-all key's work goes on with its steps.
//
// A slice's steps, each of which sends the tree control one message, are
// followed by the control laying out its rows and painting them. The steps
// go on for the share of Slice that the last slice's steps and layout left
// them, growing by half at most from one slice to the next, within
// Least_Steps and Most_Steps; and never for less time than the last layout
// took, up to Most_Steps. So when the layout takes longer (a display that
// paints slowly, busy processes beside the program), the work still gets
// half of every slice, not what little the layout leaves of Slice, and the
// whole key stays in proportion to the items it puts in; the window then
// waits at most Most_Steps and a layout between its messages.

namespace Gui {

class Slice_Pace {
public:
    // In milliseconds.
    static constexpr double Slice = 150;
    static constexpr double First_Steps = 15;
    static constexpr double Least_Steps = 10;
    static constexpr double Most_Steps = 120;
    static constexpr double Most_Growth = 1.5;

    // A pace whose next slice's steps go on for Steps.
    explicit Slice_Pace(double steps = First_Steps) : steps_(steps) {}

    // How long the next slice's steps may go on.
    double Steps() const { return steps_; }
    // A new key's work: its first slice is short, as nothing is known yet.
    void Begin() { steps_ = First_Steps; }
    // The slice given Steps() took Work in its steps and Layout after them.
    void Slice_Took(double work, double layout);

private:
    double steps_;
};

} // namespace Gui
