#pragma once
// Registers the elimination screen under its name: "sescores".
void register_elimination_screens();
