#pragma once
// Registers the round-robin screens under their names: "rrgroups" and "rrdraws", and the
// results: "rrscores", "rrfinal" and the commands that print a group's two sheets.
void register_roundrobin_screens();
