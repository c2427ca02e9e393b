#pragma once
// Registers the time scheduling screens under their names: "timeschedule", "tsgrid" and
// "temptsgrid".
void register_schedule_screens();
