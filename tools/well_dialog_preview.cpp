// The program started on a project with the well dialog open on a named well, as a double click on
// the well opens it; optionally with another deliverability model chosen in it. For looking at the
// dialog on a display (screenshots), not a test:
//   well_dialog_preview PROJECT [WELL [MODEL]]      (MODEL: 0..8, the model list's order)
#include "app/app_windows.h"
#include "app/commands.h"
#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/well_dialog.h"
#include "app/frame/startup.h"
#include "model/store/model_state.h"
#include "model/store/object_lookup.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: well_dialog_preview PROJECT [WELL [MODEL]]\n");
        return 2;
    }
    std::unique_ptr<Program> program = StartProgram({arguments[0]});
    if (!program)
        return 1;
    if (arguments.size() > 1) {
        const ObjectRef well = LookupObject(arguments[1].toStdString(), ObjectWell);
        if (well.kind == ObjectWell)
            g_CurrentWell = well.index;
    }
    const int model = arguments.size() > 2 ? arguments[2].toInt() : -1;
    if (model >= 0) {
        QTimer::singleShot(500, [model] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* models = dialog ? dialog->findChild<QComboBox*>(ControlName(WellDialogId::Model)) : nullptr;
            if (!models)
                return;
            models->setCurrentIndex(model);
            emit models->activated(model);
        });
    }
    QTimer::singleShot(0, [] { SendFrameCommand(Cmd::OpenWellDialog); });
    return QApplication::exec();
}
