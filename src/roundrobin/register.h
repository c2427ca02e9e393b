#pragma once
// Registers the round-robin screens under their names: "rrgroups" and "rrdraws".
void register_roundrobin_screens();
