#pragma once
// What automatic development has added to a project in this run, told apart from what its file
// gave: the save and the input report write the input, not the run's state.

// The wells of an entry that the file (or the user) gave: those on line less those automatic
// development turned on in this run, never below 0.
float GivenWellCount(int well);

// True while the run stands at its start: what automatic development did there was done by
// opening the project, and opening its save does it again.
bool DevelopmentAtOpenOnly();

// The number of wells a save writes for an entry: at the run's start the count given (opening the
// saved file turns on again the wells the opening turned on); once the run has stepped, the wells
// on line, as the saved state replaces the starting conditions.
float SavedWellCount(int well);

// The first drilling-queue entry a save writes: at the run's start the first of the queue, the
// entries the opening drilled with them; once stepped, the first not yet drilled.
int FirstSavedQueueEntry();
