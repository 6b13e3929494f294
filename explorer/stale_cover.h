#pragma once
// A grey veil over a view that no longer matches the fields, with a note that
// says which field is wrong: the view keeps what it showed for the last valid
// data, and says so, until the fields are valid again. The view under it
// takes no clicks meanwhile.

#include <QWidget>

class QLabel;

namespace trazemo::explorer {

class StaleCover : public QWidget {
    Q_OBJECT
public:
    // Covers `view` whole, following its size; hidden until Show.
    explicit StaleCover(QWidget& view);

    // Shows the cover with the note, or hides it for an empty note.
    void SetNote(const QString& note);
    QLabel* note() const { return note_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Covers the view, the note in its middle.
    void Place();

    QWidget& view_;
    QLabel* note_;
};

}  // namespace trazemo::explorer
