#pragma once
// The maze settings dialog: the maze size (Edit9 columns, Edit10 rows) and four goal cells
// (Edit1/Edit2 to Edit7/Edit8, x and y). It holds them only as the texts of its edits; the
// main window reads them when the dialog closes (N5Click) and once at start-up (FormShow).

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;

namespace varnok {

class TFgoal : public QDialog {
    Q_OBJECT
public:
    explicit TFgoal(QWidget* owner);

    // Edit[1] .. Edit[10] and Label[1] .. Label[10]; index 0 is unused.
    std::array<QLineEdit*, 11> Edit{};
    std::array<QLabel*, 11> Label{};

protected:
    // Each opening starts where the tab order starts: Edit1, the first goal's X.
    void showEvent(QShowEvent* event) override;
};

}  // namespace varnok
