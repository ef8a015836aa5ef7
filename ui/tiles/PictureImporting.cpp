// SPDX-License-Identifier: MIT
#include "ui/tiles/PictureImporting.h"

#include "core/state/EditorState.h"
#include "core/tiles/PictureImport.h"
#include "core/tiles/PictureTiles.h"
#include "core/tiles/SheetFile.h"
#include "core/tiles/TileBudget.h"
#include "host/FileDialog.h"
#include "host/MessageBox.h"
#include "ui/tiles/TileBudgetConstants.h"

#include <QDir>
#include <QFileInfo>

using namespace TileBudgetTexts;

// Asks for a picture, reads it, cuts it into tiles and imports them into the state. Returns true
// only when the import happened. When the picture has too many distinct tiles, the user may agree
// to merge tiles, and the plan is built again.
bool importPictureFile(EditorState &state, Host host)
{
    FileDialog &fileDialog = host.fileDialog;
    // The name is cleared first, so an empty name after showOpen means the dialog was cancelled.
    fileDialog.fileName.clear();
    fileDialog.title = ImportDialogTitle;
    fileDialog.filter = PictureFilter;
    fileDialog.filterIndex = 1;
    fileDialog.flags = FileDialog::FileMustExist;
    fileDialog.showOpen();
    if (fileDialog.fileName.isEmpty())
        return false;

    const PictureImport::Picture picture = PictureImport::read(fileDialog.fileName);
    // A file that cannot be opened gets the file error message. Any other status besides Loaded
    // gets the picture's own problem text.
    if (picture.status == PictureImport::Picture::Status::CannotOpen) {
        host.messageBox.show(picture.file.message(CannotOpen));
        return false;
    }
    if (picture.status != PictureImport::Picture::Status::Loaded) {
        // One arg() call, so a "%" in the path is never taken for a marker.
        host.messageBox.show(PictureRefused.arg(QDir::toNativeSeparators(fileDialog.fileName),
                                                picture.problem()));
        return false;
    }
    const PictureTiles::Cut cut = PictureTiles::cut(picture.image);
    // Without merging, the plan is empty when the cut holds more distinct tiles than the sheet can
    // take.
    std::optional<PictureImport::Plan> plan = PictureImport::plan(cut, false);
    if (!plan) {
        const QString tooMany = PictureImport::TooManyTilesMessage.arg(cut.distinctCount());
        if (host.messageBox.show(MergeQuestion.arg(tooMany), MessageBox::Buttons::YesNo) !=
            MessageBox::Answer::Yes)
            return false;
        plan = PictureImport::plan(cut, true);
    }
    TileBudget::importPicture(state, *plan, fileDialog.fileTitle);
    // A merged import tells the user afterwards what was merged.
    if (plan->merged)
        host.messageBox.show(plan->mergedText());
    return true;
}

// Asks for a file name and writes the sheet image there, showing a message only if the write
// fails.
void saveTileSheet(const EditorState &state, Host host)
{
    FileDialog &fileDialog = host.fileDialog;
    // The name is cleared first, so an empty name after showSave means the dialog was cancelled.
    fileDialog.fileName.clear();
    fileDialog.title = SaveTilesDialogTitle;
    fileDialog.filter = SheetFilter;
    fileDialog.filterIndex = 1;
    fileDialog.flags = 0;
    fileDialog.showSave();
    if (fileDialog.fileName.isEmpty())
        return;
    QString path = fileDialog.fileName;
    // A name without the picture's extension gets the one of the chosen
    // filter, so the file says what it holds.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffix check ignores case, and the constants are compared without their first character
    // since suffix() carries no dot. For example, "tiles.PNG" is kept as it is, while "tiles"
    // becomes "tiles" plus BmpSuffix when the second filter is chosen, or plus PngSuffix for any
    // other filter.
    if (suffix != PngSuffix.mid(1) && suffix != BmpSuffix.mid(1))
        path += fileDialog.filterIndex == 2 ? BmpSuffix : PngSuffix;
    const FileResult saved = SheetFile::write(state.map.sheet().image(), path);
    if (!saved.succeeded())
        host.messageBox.show(saved.message(SaveTilesFailed));
}
