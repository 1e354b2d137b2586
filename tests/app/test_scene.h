#pragma once

// Registers "RunnerTest": a camera; a canvas (alpha 0.5) with a button "CountButton" that
// counts its clicks into the label "CountLabel" and a text input "NameField" whose end of edit
// stores the text as the preference "name"; a falling body "Ball"; a collider "Pad" that counts
// presses into the preference "padDowns"; a trigger "Zone"; a rotated "Tilted" with a child; an
// inactive "Hidden" with a child; and a "Probe" that records into the preferences what the run
// gives it (frames, wall clock, focus and pause calls, launch switches, screen size, a random
// number) and quits on the back key.
void RegisterRunnerTestScene();
