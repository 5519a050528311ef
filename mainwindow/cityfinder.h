// The find box over the map (CityFinder): a text field (CityField, "Find a
// city") and, under it, the cities found (CityResults), or a line saying the
// city data is not installed (CityMissing). It shows the results it is given
// and gives back what the user does: the text typed, a result chosen (Enter
// or a double-click), the box closed (Escape). Down and Up in the field move
// through the results; the first is selected whenever they change.
#pragma once

#include <QFrame>
#include <QString>
#include <cstdint>

#include "windowlogic/timeboxview.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace mainwindow {

class CityFinder : public QFrame {
    Q_OBJECT
public:
    // Built hidden over the map's top left corner, at `topLeft` of the surface.
    CityFinder(QWidget* surface, QPoint topLeft);

    void Show(const windowlogic::TimeboxView::Finder& view);
    void FocusField();
    QString Text() const;

signals:
    void TextEdited(const QString& text);
    void Chosen(int row);
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field_ = nullptr;
    QListWidget* results_ = nullptr;
    QLabel* missing_ = nullptr;
    std::uint64_t shownRevision_ = 0;
    int rowHeight_ = 0;  // a result row's height, pixels, once measured
};

}  // namespace mainwindow
