#pragma once

#include "EQResponse.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QLineF>
#include <QStaticText>
#include <QPixmap>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

#include <array>
#include <optional>

class EnableButton;
class MarkButton;
class QAction;
class QMenu;
class QPainter;
class QPushButton;
class QTimer;
struct EQFilter;
struct EQGroup;
struct EQSet;
struct PeqIdRow;

// The EQ curve display and editor. It shows the group of one EQSet that the set's edit mode
// chooses (log-frequency grid 20 Hz to 20 kHz against +-18 dB, band fills, pass curve, summed
// line, handles, numbers and info boxes), edits it by mouse, wheel, keys and context menu and
// sends every change while the device is online. Which set it shows, how a selection is
// made and which controls follow belong to the owner, through the pure virtual operations.
class EQWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)

public:
    // Curve points, and so the response buffers, never exceed this many.
    static constexpr int MaxPoints = 4000;

    explicit EQWidget(QWidget *parent = nullptr);
    ~EQWidget() override;

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &colour);

    // 1 rebuilds grid and curve layers, 2 the curve layer, 3 only the marker; a pending
    // fuller redraw is never downgraded. Schedules a repaint of the whole widget.
    void requestRedraw(int level);
    int redrawLevel() const { return m_redrawLevel; }

    // Plot coordinates. Values are clamped before they become pixels; on a plot smaller than
    // its margins the inverse mappings give 20 Hz and 0 dB.
    int freqToX(double hz) const;
    double xToFreq(int x) const;
    int gainToY(double db) const;
    double yToGain(int y) const;

    // A text of the plot and the rectangle it covers as painted, centred in it.
    struct PlacedText
    {
        QString text;
        QRect rect;
    };
    // The axis labels of the grid layer: the gains at the left, the frequencies below.
    QVector<PlacedText> axisLabels() const;
    // The captions of the shown group's pass filters, above their handles, moved only as far
    // as keeps them clear of each other and of the axis labels.
    QVector<PlacedText> passCaptions();

    void buildFrequencyPoints();
    int pointCount() const { return m_pointCount; }
    // The summed line as last drawn: its gain in dB at each of the pointCount() points.
    const double *drawnSum() const { return m_sumWork.data(); }

    // Shows the link and channel buttons (captions by tab type, flags by edit mode) or hides them.
    void showLinkButtons(bool show);
    void retranslate();

    // Owner interface.
    virtual EQSet *eqSet() = 0;
    virtual void selectFilter(int index) = 0;
    // Rewrites the owner's EQ controls, then asks for a full redraw of this curve.
    virtual void refreshEQControls() = 0;
    virtual void updateHPFControls() = 0;
    virtual void updateLPFControls() = 0;
    virtual void updateQControls() = 0;
    virtual void updateFreqControls() = 0;
    virtual void updateGainControls() = 0;
    virtual int getTabType() const = 0;

    // Senders; each sends nothing while the device is not online.
    virtual void sendEnable(int index, bool on);
    virtual void sendGain(int index, float db);
    virtual void sendFreq(int index, float hz);
    virtual void sendGainFreq(int index, float db, float hz);
    virtual void sendQ(int index, float q);
    virtual void sendLink(int keptChannel);
    virtual void sendUnlink(int channel);
    virtual void sendBypass(bool bypass);
    virtual void sendDeleteAll();
    virtual void sendDeleteFilter(int index);
    virtual void sendFilter(int index, int type, float hz, float q, float db);

    // Called after a link change; nothing here.
    virtual void notifyPage();
    virtual void createContextMenuActions();

public slots:
    void onBypassClicked();
    void onDeleteAllClicked();
    void onDeleteClicked();
    void onAnimationTimer();
    void onClickLinkButton();
    void onClickLButton();
    void onClickRButton();
    void onCopyR2L();
    void onCopyL2R();

protected:
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

    // Fills the context menu for the current set and tab.
    void fillContextMenu();

    QPushButton *m_pDeleteAllButton = nullptr;
    EnableButton *m_pLinkButton = nullptr;
    EnableButton *m_pLButton = nullptr;
    EnableButton *m_pRButton = nullptr;
    MarkButton *m_pBypassButton = nullptr;
    QPixmap m_gridPixmap;
    QPixmap m_curvePixmap;
    QColor m_backgroundColor;
    QColor m_gridColor{44, 78, 78};
    QColor m_textColor{208, 208, 208};
    int m_leftMargin = 40;
    int m_topMargin = 30;
    int m_rightMargin = 30;
    int m_bottomMargin = 70;
    bool m_hpfChanged = false;
    bool m_lpfChanged = false;
    bool m_qChanged = false;
    bool m_freqChanged = false;
    bool m_gainChanged = false;
    std::array<double, MaxPoints> m_freqs{};
    std::array<double, MaxPoints> m_sum{};
    int m_pointCount = 0;
    int m_handleRadius = 4;
    int m_qHandleSize = 8;
    int m_infoBoxWidth = 50;
    int m_infoBoxHeight = 45;
    int m_dragging = 0;
    int m_dragMode = 0;
    std::array<int, 17> m_infoBoxX{};
    QTimer *m_pAnimationTimer = nullptr;
    int m_markerRadius = 2;
    QMenu *m_pContextMenu = nullptr;
    QAction *m_pBypassAllAction = nullptr;
    QAction *m_pDeleteAllAction = nullptr;
    QAction *m_pDeleteFilterAction = nullptr;
    QAction *m_pCopyR2LAction = nullptr;
    QAction *m_pCopyL2RAction = nullptr;
    int m_redrawLevel = 0;

private:
    // Layout and coordinates (EQWidget.cpp).
    int plotWidth() const;
    int plotHeight() const;
    // Big enough for a plot: the margins plus 50 columns and 20 rows.
    bool plotUsable() const;
    // Column of curve point k.
    int pointX(int k) const;
    // rows[k] = gainToY(db[k]) for every curve point.
    void pointRows(const double *db, int *rows) const;
    void layOutButtonStrip();
    void setLinkCaptions();
    void setLinkFlags(int editMode);

    // Painting (EQWidgetPainting.cpp).
    void drawGrid();
    void drawGridLines(QPainter &painter);
    void drawCurves();
    void drawHandles(QPainter &painter, const EQGroup &group);
    // A band's number, or with disabledMark its "(Disabled)" beside it, in the painter's font.
    void drawBandLabel(QPainter &painter, const EQFilter &filter, int slot, QPoint at,
                       bool disabledMark);
    QVector<PlacedText> passCaptions(const EQGroup &group, const QVector<PlacedText> &labels) const;
    // "HPF" for the high-pass types, else "LPF".
    static QString passFilterName(int type);
    void drawInfoBoxes(QPainter &painter, const EQGroup &group);
    // Draws one info box, kept at least half a box from the limits; returns its centre column.
    int drawInfoBox(QPainter &painter, const EQFilter &filter, std::optional<int> leftLimit,
                    std::optional<int> rightLimit, bool selected);
    // A layer for the widget's size at its device pixel ratio, and whether a layer is one.
    QPixmap layerPixmap() const;
    bool fitsWidget(const QPixmap &layer) const;
    const QPixmap &handleSprite(const QColor &colour);
    // A text centred in rect, or with AlignLeft at its left edge, vertically centred.
    void drawCachedText(QPainter &painter, const QRect &rect, Qt::Alignment align, const QString &text);
    void drawMarker(QPainter &painter);
    void fillBandCurve(QPainter &painter, const QColor &colour, const EQFilter &filter,
                       const double *response);
    // Fills m_outline without an outline, as a closed path would be filled.
    void fillOutline(QPainter &painter, const QColor &colour);
    void computePassCurve(const EQGroup &group, double *response);
    void fillPassCurve(QPainter &painter, QColor colour, const double *response, bool highlighted);
    void drawSumCurve(QPainter &painter, const EQGroup &group, const double *sum);
    void computeBandResponse(const EQFilter &filter, double *response) const;

    // Geometry shared by painting and editing (EQWidgetPainting.cpp).
    // The group as the curve draws and hits it: its pass filters at the frequencies their
    // boxes show, 20 Hz to 20 kHz, whatever the device reported.
    static EQGroup shownGroup(const EQGroup &group);
    QPoint handlePoint(const EQGroup &group, int slot) const;
    // A pass filter's handle as editing finds it: at its frequency in whole hertz.
    QPoint passHandlePoint(const EQGroup &group, int slot) const;
    bool qHandlePoints(const EQFilter &filter, QPoint *lower, QPoint *upper) const;
    // The selected item's point; false when there is none to mark (no set, bad index, or a
    // band at exactly 0 dB).
    bool markerPoint(QPoint *at);
    bool inInfoBox(QPoint p, int centre) const;

    // Editing (EQWidgetEditing.cpp).
    bool pressOnHandles(EQSet &set, QPoint p);
    bool pressOnPassHandles(EQSet &set, QPoint p);
    bool pressOnZeroLine(EQSet &set, QPoint p);
    void pressOnArea(EQSet &set, QPoint p);
    // Starts a drag of a slot's handle; a slot not yet selected is selected at once.
    void grabHandle(EQSet &set, int slot, QPoint handle, QPoint press, int mode);
    void startDrag(QPoint handle, QPoint press, int mode);
    void dragTo(QPoint p);
    void dragBand(EQGroup &group, QPoint p);
    void dragQ(EQGroup &group, QPoint p);
    void dragInfoBoxFrequency(EQGroup &group, QPoint p);
    void dragPassFilter(EQGroup &group, QPoint p);
    Qt::CursorShape hoverCursor(QPoint p);
    void cycleSelection(bool forward);
    void stepFrequency(int columns);
    void stepGain(double db);
    // Shows one channel (0 first group, 1 second), unlinking when linked.
    void showChannel(int channel);
    // The other group becomes a copy of group from; nothing is sent.
    void copyGroup(int from);

    // Senders (EQWidgetSenders.cpp).
    bool canSend() const;
    const PeqIdRow *peqRow(int index);
    // False, with a log line, for an identifier the lookups did not find (0).
    bool knownId(quint32 id, const char *what);

    // Grid lines and axis labels, with what they were drawn for.
    QPixmap m_axesPixmap;
    QFont m_axesFont;
    QColor m_axesBackground;
    QVector<PlacedText> m_axisLabels;
    // The curve layer's texts laid out, by point size and text, in one font family.
    QHash<QString, QStaticText> m_texts;
    QFont m_textsFont; // their font at size 1
    // Handle circles by colour, drawn once.
    QHash<QRgb, QPixmap> m_handleSprites;
    // The response terms of the columns in m_freqs, rebuilt with them.
    EQResponseTable m_columnResponses;
    // Scratch buffers of one redraw.
    std::array<double, MaxPoints> m_response{};
    std::array<double, MaxPoints> m_passResponse{};
    std::array<double, MaxPoints> m_sumWork{};
    std::array<int, MaxPoints> m_rows{};
    // The outline of the last fill and the summed line's sloping segments and level stretches,
    // kept for their storage.
    QPolygonF m_outline;
    QVector<QLineF> m_sumLines;
    QVector<QLineF> m_sumLevels;
    QPoint m_handlePoint;
    QPoint m_pressPoint;
    int m_x20 = 0;         // column of curve point 0
    int m_columnCount = 0; // plot columns the points span
};
