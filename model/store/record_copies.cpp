#include "model/store/record_copies.h"

namespace {

template <class Record>
void CopyRecord(Record* destination, const Record* source)
{
    if (destination && source && destination != source)
        *destination = *source;
}

}  // namespace

void CopyResDeliverabilityRecord(ResDeliverabilityRecord* destination, const ResDeliverabilityRecord* source)
{
    CopyRecord(destination, source);
}

void CopyIprRecord(ReservoirIprRecord* destination, const ReservoirIprRecord* source)
{
    CopyRecord(destination, source);
}

void CopyWellCompletion(WellCompletion* destination, const WellCompletion* source) { CopyRecord(destination, source); }
