#pragma once
// The About box: product name, version line and credit line, closed with OK.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace varnok {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner);

    QFrame* Panel1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QPushButton* OKButton = nullptr;
};

}  // namespace varnok
