#pragma once
// "Gas Hydrate Dissociation": the hydrate layer, the Kim-Bishnoi constants and the horizontal
// slice distribution. Refused while the formation width times the gas in place is 0.
// The reservoir dialog opens it for one reservoir: OK stores into the reservoir, Cancel ends without
// storing (the reservoir dialog's own Cancel then undoes whatever was stored).
#include <QDialog>

#include <vector>

class EntryGrid;
class NumberBox;

namespace ReservoirSubDialogId {
enum : int {
    HydrateSaturation = 2000,
    TopOfHydrate = 2001,
    HydrateContact = 2002,
    WaterContact = 2003,
    Dip = 2004,
    NetThickness = 2005,
    FormationWidth = 2006,
    Porosity = 2007,
    TimeConstant = 2008,
    DissociationConstant = 2009,
    PressureDecline = 2010,
    FirstSliceDepth = 2020,  // 30 rows
    FirstSliceArea = 2060,
};
}  // namespace ReservoirSubDialogId

class HydrateDialog : public QDialog {
    Q_OBJECT
public:
    HydrateDialog(int reservoir, QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    int m_reservoir;
    std::vector<NumberBox*> m_values;
    EntryGrid* m_table = nullptr;
};
