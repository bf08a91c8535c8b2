#pragma once
// Helpers for driving the application's windows in tests: the application-wide forms of one
// start-up, and an answerer for dialogs and message boxes that would otherwise wait for a user.

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "ui/shell/ApplicationForms.h"

namespace varnok::testing {

// Lets queued work and deferred deletions run.
inline void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Watches for dialogs while it lives: each dialog is handed to the handler once per showing.
// Works for modal dialogs (their exec() loop runs our timer) and for boxes waited on locally.
class DialogAnswerer {
public:
    explicit DialogAnswerer(std::function<void(QDialog&)> handler)
        : handler_(std::move(handler)), showings_(handled_) {
        qApp->installEventFilter(&showings_);
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    ~DialogAnswerer() { qApp->removeEventFilter(&showings_); }
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

private:
    // Every showing of a dialog is answered anew. Watching the show events, not the visibility
    // at each tick, also catches a dialog hidden and shown again between two ticks (a run that
    // ends and a new one that asks again, all while the machine is too busy to tick).
    class Showings : public QObject {
    public:
        explicit Showings(QList<QPointer<QDialog>>& handled) : handled_(handled) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show) {
                if (auto* dialog = qobject_cast<QDialog*>(watched)) handled_.removeAll(dialog);
            }
            return false;
        }

    private:
        QList<QPointer<QDialog>>& handled_;
    };

    void Poll() {
        handled_.removeIf([](const QPointer<QDialog>& d) { return d.isNull() || !d->isVisible(); });
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (dialog == nullptr || !dialog->isVisible() || handled_.contains(dialog)) continue;
            handled_.append(dialog);
            handler_(*dialog);
            return;  // the handler may have run a nested loop; look again on the next tick
        }
    }

    std::function<void(QDialog&)> handler_;
    QList<QPointer<QDialog>> handled_;
    Showings showings_;
    QTimer timer_;
};

// Runs action, pressing OK on every message box that shows meanwhile; returns their texts
// ("caption: text"), in order.
inline QStringList AnswerMessageBoxes(const std::function<void()>& action) {
    QStringList seen;
    DialogAnswerer answerer([&seen](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            seen.append(box->windowTitle() + QStringLiteral(": ") + box->text());
            box->done(QMessageBox::Ok);
        }
    });
    action();
    return seen;
}

// One start-up: the five forms in their order, the main window shown.
class StartedApplication {
public:
    StartedApplication() : forms_(std::make_unique<ApplicationForms>()) {
        forms_->MainForm->show();
        Settle();
    }
    ~StartedApplication() {
        forms_.reset();
        Settle();
    }
    ApplicationForms& forms() { return *forms_; }
    TMainForm& main() { return *forms_->MainForm; }

private:
    std::unique_ptr<ApplicationForms> forms_;
};

}  // namespace varnok::testing
