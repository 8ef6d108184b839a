#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>

#include <functional>

class QAction;
class QLabel;
class QMenuBar;
class QScrollArea;
class QStatusBar;
class QToolBar;

// The image window ("图像显示"): one picture and its name, shown at one of
// fifteen zoom levels (5% to 1000%, level 9 the original size), centred
// where it is smaller than the area. "载入" replaces the picture by a file,
// "输出" writes it as a bitmap, JPEG or GIF file, "清空" empties picture and
// name, "全屏" shows it over the whole screen until Esc. "保存" answers OK
// with the picture and name now held; "取消" or closing answers Cancel.
//
// Children: mnuImage (menus "编辑" mnuEdit and "缩放" mnuZoom), tbImage,
// actLoad, actExport, actClear, actSave, actCancel, actZoomIn, actZoomOut,
// actOriginalSize, actFullScreen; saImage holding lblImage; sbImage with the
// panels lblStatus1..lblStatus4 (name, "WxH", "NNN%" in the last three).
class TfrmImageDisp : public QDialog
{
    Q_OBJECT
public:
    struct Result
    {
        // OK ("保存"): the picture shown and the name held now; Cancel: the
        // name and picture given.
        bool accepted = false;
        QString name;
        QImage image;
    };
    // Stands in for the modal window when set (tests).
    using Hook = std::function<Result(const QString& name, const QImage& image)>;

    explicit TfrmImageDisp(QWidget* parent = nullptr);

    // Shows a copy of the picture modally and answers as the operator left
    // the window.
    static Result open(const QString& name, const QImage& image, QWidget* parent = nullptr);
    static void setHook(Hook hook);

    // The name and picture the window starts with, at original size.
    void setImage(const QString& name, const QImage& image);
    QString imageName() const { return m_name; }
    QImage image() const { return m_image; }

    static constexpr int kLevels = 15;
    static constexpr int kOriginalLevel = 9;
    // 1..15.
    int zoomLevel() const { return m_level; }
    double zoomFactor() const;
    static double factorOf(int level);
    void zoomIn();
    void zoomOut();
    void originalSize();

    // "载入": false when cancelled or the file cannot be read (then the
    // previous picture stays, under the new name).
    bool loadFromFile();
    // "输出": false when cancelled, refused or not written.
    bool exportToFile();
    // "清空".
    void clearImage();
    // "全屏" and back (Esc).
    void setFullScreenView(bool on);
    bool isFullScreenView() const { return m_fullScreen; }

    QAction* action(const QString& objectName) const;

    // The filters of "载入" and "输出"; the entry chosen in "输出" decides the
    // format.
    static QString pictureFilter();
    static QString exportFilter();
    static QString readErrorText(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showAtLevel(int level);
    void updateStatus();
    // Page and arrow keys scroll, Backspace, Space and "/" show the original
    // size, Esc leaves the full screen; true when the key was one of them.
    bool handleKey(QKeyEvent* event);

    QString m_name;
    QImage m_image;
    int m_level = kOriginalLevel;
    bool m_fullScreen = false;
    QRect m_normalGeometry;
    QMenuBar* m_menu;
    QToolBar* m_toolBar;
    QScrollArea* m_scroll;
    QLabel* m_picture;
    QStatusBar* m_statusBar;
    QLabel* m_panels[4];
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    static Hook s_hook;
};
