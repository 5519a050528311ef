// A status icon for window tests: it shows nothing, remembers what it was
// told, and lets the test say whether a panel takes it, click it, and take
// the panel away.
#pragma once

#include <QStringList>

#include "toolkit/panelicon.h"

namespace testsupport {

class FakeStatusIcon final : public toolkit::StatusIcon {
public:
    bool PanelAvailable() override {
        ++availableAsked;
        return available;
    }
    void SetShown(bool shown) override { shown_ = shown; }
    bool Shown() const override { return shown_; }
    void SetLines(const QStringList& lines) override {
        if (lines == this->lines) return;
        this->lines = lines;
        ++linesChanged;
    }

    // What a panel would do.
    void Click() const { Activated(); }
    // The panel goes away while the icon is shown: PanelAvailable turns false.
    void TakePanelAway() {
        available = false;
        if (shown_) PanelGone();
    }

    bool available = true;   // PanelAvailable's answer
    int availableAsked = 0;  // how often it was asked
    QStringList lines;       // the last lines
    int linesChanged = 0;    // how often they changed

private:
    bool shown_ = false;
};

}  // namespace testsupport
