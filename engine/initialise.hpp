#pragma once
// Start-up of the checking engine.

namespace Scrutor {

// Builds the engine's parser instances with their tokenizers and word
// tables, the comment-command tokenizer and the empty state of the checks.
// Called once at program start, before any other operation of the engine.
void Initialise();

} // namespace Scrutor
