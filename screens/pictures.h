// The pictures compiled into the game, and the check made before any window
// is built: a damaged picture would give a game with no walls, walls that do
// not kill, or no ship.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

struct EmbeddedPicture {
    QString path;           // resource path
    QSize size;
    bool levelColoursOnly;  // a level: every pixel one of the six level colours
};

const std::vector<EmbeddedPicture>& EmbeddedPictures();

// What is wrong with this image as that picture, or empty when it is sound.
QString PictureProblem(const QImage& image, const EmbeddedPicture& picture);

// The first damaged picture as one line, or empty when every one is sound.
QString FirstDamagedPicture(const std::function<QImage(const QString& path)>& load);
QString FirstDamagedPicture();
