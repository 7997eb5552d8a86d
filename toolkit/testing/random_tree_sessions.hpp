#pragma once
// Random actions on a tree model and the fake of its control
// (fake_tree_control.hpp), under fixed seeds: the program's items put in
// and taken out, the user's clicks on buttons and rows and the expand-all
// key, the key's work a slice at a time, the program's own expansions, all
// of it mixed at random, with the rules checked after every action. The
// program's items are kept beside the model's, so that what the control
// holds is checked against the tree and not against the model.
//
// Two shapes of tree: a search's findings tree (kinds sorted at the top
// level, their files, the files' findings and each finding's source line,
// as a search brings them), and trees of any shape up to six levels deep.
// The seeds are the same settings for both, from the environment:
// SCRUTOR_TREE_MODEL_SEEDS sets how many run, SCRUTOR_TREE_MODEL_SEED runs
// that one alone and lists all its actions, and SCRUTOR_TREE_MODEL_TALLY
// (not empty) runs each seed to its end however many rules it breaks,
// counting for each rule the seeds that broke it. Each seed takes its
// limit of the key's items and the size of the parts in which the key
// takes items back from the seed.

#include <string>

namespace Toolkit_Testing {

enum class Tree_Shape { Findings, Any };

// Runs the seeds the environment asks for on trees of Shape: the report of
// the first rule broken with the actions up to it and how many seeds broke
// one; empty when every rule held. With SCRUTOR_TREE_MODEL_TALLY it also
// prints the count of seeds for each rule.
std::string Random_Tree_Sessions(Tree_Shape shape);

} // namespace Toolkit_Testing
