/*
 * Puts the I Ching lookup for a reading's two runes onto the display window, loading that window
 * if it is not loaded yet.
 */
#include "forms/modrunicastrology.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "engine/describe.h"
#include "engine/iching.h"
#include "forms/frmdisplay.h"
#include "forms/windowowner.h"
#include "widgets/ui.h"

namespace modRunicAstrology {

void FindCorrespondingIching(WindowOwner& owner, const QString& SignRune,
                             const QString& PlanetRune) {
    frmDisplay& d = owner.display();
    // Every pane is cleared first. A pane the lookup leaves unfilled then shows empty rather than
    // the previous reading's text.
    for (QPlainTextEdit* pane : d.txtIching) pane->clear();

    const engine::IchingPanes panes =
        engine::LookupIchingPanes(SignRune.toStdString(), PlanetRune.toStdString());
    for (std::size_t m = 0; m < panes.PaneSlots.size(); ++m) {
        if (panes.Filled[m]) {
            ui::setPaneText(d.txtIching[m], engine::PaneText(panes.PaneSlots[m]));
        }
    }
    const auto& table = engine::HexagramTable();
    // Figures are set for every slot, filled or not. The slot's row in the hexagram table picks
    // the picture from the display's image list, and its description becomes the accessible name.
    for (std::size_t m = 0; m < panes.PaneSlots.size(); ++m) {
        const int figure = table[static_cast<std::size_t>(panes.PaneSlots[m])].Figure;
        d.picIching[m]->setPixmap(d.IMG.picture(figure));
        d.picIching[m]->setAccessibleName(
            ui::qs(engine::HexagramFigureDescription(panes.PaneSlots[m])));
    }
}

}  // namespace modRunicAstrology
