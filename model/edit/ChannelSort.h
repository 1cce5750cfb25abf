#pragma once
// Memory channel sort: the used regular channels (000-289) move to the front in order of receive
// frequency or of memory name and are renumbered; program-scan channels 290-299 are never touched.
//
// The ordering is the radio's own exchange procedure, kept step by step: it is not stable, and which
// of two channels with equal keys ends first is exactly what that procedure leaves.
#include "model/memory/ChannelStore.h"

namespace larkspur {

class Document;

enum class SortKey { RxFrequency, MemoryName };

// Moves every used channel down into the first free slot, keeping their relative order; the moved
// records keep their old channel numbers until RenumberChannels.
void CompactChannels(ChannelStore& channels);

// Exchange-sorts the compacted channels. By name: named channels first in byte order (case counts:
// "Zulu" before "alpha"), then unnamed ones by receive frequency.
void OrderChannels(ChannelStore& channels, SortKey key);

// Rewrites the number in each used channel's records to the channel it now sits in.
void RenumberChannels(ChannelStore& channels);

// The whole sort on the document (applied through the document session, which marks it changed even
// when nothing moved).
void SortChannels(Document& doc, SortKey key);

}  // namespace larkspur
