#pragma once
// Opening the data dialogs from the frame, the diagram and the list windows: the dialog runs
// modally on its parent, and when it ends the network is solved again at the present time and
// every view repaints, whether the dialog ended with OK or with Cancel (which put the model back).
class QWidget;

// "Network Node Information" on the current node. Returns the dialog's result (QDialog::Accepted
// or Rejected).
int OpenNodeDialog(QWidget* parent);

// The node dialog on the node at the Network Listing's cell cursor (command 1002): nothing when
// the cursor stands on no node.
int OpenNodeDialogAtCursor(QWidget* parent);

// "Reservoir Data" on the current reservoir (the first when it is out of range). Returns the
// dialog's result.
int OpenReservoirDialog(QWidget* parent);

// The reservoir dialog from the Reservoirs window (command 1003): that window takes the focus, the
// dialog opens on the reservoir last picked there, and the focus goes back.
int OpenReservoirDialogFromList(QWidget* parent);

// "Well Deliverability" on the current well (the first when none is current).
int OpenWellDialog(QWidget* parent);

// The well dialog on the well at the Wells window's cell cursor (command 1001): nothing when the
// cursor stands on no well.
int OpenWellDialogAtCursor(QWidget* parent);
