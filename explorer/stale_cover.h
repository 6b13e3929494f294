#pragma once
// A grey veil over a view that no longer matches the fields, with a note that
// says which field is wrong: the view keeps what it showed for the last valid
// data, and says so, until the fields are valid again. The view under it
// takes no clicks meanwhile, and a screen reader hears the note as the view's
// description. The note lies in the veil's middle, or, over a view too small
// to hide under it (the probe's table), in a label of the owner's beside it.

#include <QWidget>

class QLabel;

namespace trazemo::explorer {

class StaleCover : public QWidget {
    Q_OBJECT
public:
    // Covers `view` whole, following its size; hidden until SetNote. With
    // `outsideNote` the note shows there, the veil itself is bare.
    explicit StaleCover(QWidget& view, QLabel* outsideNote = nullptr);

    // Shows the cover with the note, or hides it for an empty note; a screen
    // reader hears `spoken` (the note itself when empty).
    void SetNote(const QString& note, const QString& spoken = QString());
    QLabel* note() const { return note_; }
    // The note shown, or an empty text while the view is not veiled.
    QString Note() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Covers the view, the note in its middle.
    void Place();

    QWidget& view_;
    QLabel* note_;
    bool outside_;
    QString viewDescription_;  // the view's own, while the note stands in for it
};

}  // namespace trazemo::explorer
