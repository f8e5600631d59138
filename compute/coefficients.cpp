/*
 * Turns the message lengths and percentages of a design into load coefficients and the Nrc text,
 * through a chain of text grids. Each step reads the grid the step before it wrote: lengths,
 * volumes per call outcome, volumes per subscriber type, load per channel, coefficients, and last
 * Nrc. Values are rounded to integers as they are stored, so later steps work from the rounded
 * numbers and merging steps would change results. The constructor writes the headers, and
 * findCoefficients fills the cells in the one order that works.
 */
#include "compute/coefficients.h"

#include "compute/texts.h"
#include "grid/numtext.h"

namespace compute {

using grid::addInt;
using grid::fromInt;
using grid::roundInt;
using grid::toInt;

// Cells are addressed column first, then row. ResultLenght_tabl gets no headers here, since
// messageLengths copies them from the design.
CoefficientResults::CoefficientResults()
{
    static const char *const v1Header[5] = {kV1CallType, kV1ForwardOrdinary, kV1BackwardOrdinary,
                                            kV1ForwardIsdn, kV1BackwardIsdn};
    for (int c = 0; c < 5; ++c)
        ResultV1_tabl.setCell(c, 0, v1Header[c]);
    ResultV1_tabl.setCell(0, 1, kOutcomeNormal);
    ResultV1_tabl.setCell(0, 2, kOutcomeBusyResult);
    ResultV1_tabl.setCell(0, 3, kOutcomeNoAnswer);

    // This order fixes rows 1 to 4 of ResultV2_tabl and ResultKoef1_tabl; the row numbers in
    // volumesPerSubscriber, loadPerChannel and loadCoefficients depend on it.
    static const char *const subscribers[4] = {kSubscriberOrdinary, kSubscriberIsdn, kSubscriberGsm,
                                               kSubscriberNmt};
    ResultV2_tabl.setCell(0, 0, kSubscriberType);
    ResultKoef1_tabl.setCell(0, 0, kSubscriberType);
    for (int t = 1; t <= 4; ++t) {
        ResultV2_tabl.setCell(0, t, subscribers[t - 1]);
        ResultKoef1_tabl.setCell(0, t, subscribers[t - 1]);
    }
    ResultV2_tabl.setCell(1, 0, kV2Forward);
    ResultV2_tabl.setCell(2, 0, kV2Backward);
    ResultKoef1_tabl.setCell(1, 0, kKoef1Unit);

    // Ordinary and ISDN subscribers share one row here, so this grid has three data rows where the
    // previous ones have four.
    ResultKoef2_tabl.setCell(0, 0, kSubscriberType);
    ResultKoef2_tabl.setCell(1, 0, kKoef2Unit);
    ResultKoef2_tabl.setCell(0, 1, kSubscriberFixed);
    ResultKoef2_tabl.setCell(0, 2, kSubscriberGsm);
    ResultKoef2_tabl.setCell(0, 3, kSubscriberNmt);
}

namespace {

// Rows of the messages in Lenght_ISUP and ResultLenght_tabl.
enum Message { IAM = 1, ACM, ANM, REL, RLC, SUS, RES, INF, INR, CCL, CON, CPG };

// x·p%: the integer product, then times 0.01 in extended precision.
long double percentOf(int32_t x, int32_t p)
{
    // The fraction is kept for the caller to round: 150 at 5 percent gives 750, then 7.5.
    return static_cast<long double>(grid::mulInt(x, p)) * 0.01L;
}

// Copies the captions, then adds 14 to the length of each message in use.
void messageLengths(const Design &d, grid::TextGrid &out)
{
    for (int r = 0; r <= 12; ++r)
        out.setCell(0, r, d.Lenght_ISUP.cell(0, r));
    out.setCell(1, 0, d.Lenght_ISUP.cell(1, 0));
    out.setCell(2, 0, d.Lenght_ISUP.cell(2, 0));
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 12; ++r) {
            const std::string &t = d.Lenght_ISUP.cell(c, r);
            // A message that is not in use must stay 0 and not become 14, or it would add volume
            // to the sums; a length of 20 becomes 34.
            if (t == kSwitchedOff || t == kNotSupported || t == "0")
                out.setCell(c, r, "0");
            else
                out.setCell(c, r, fromInt(addInt(toInt(t), 14)));
        }
}

struct Percentages
{
    int32_t sus, res, inf, inr, cpg, con, ccl;
};

// Column c of the lengths yields two columns of volumes: c = 1 fills columns 1 and 2, c = 2 fills
// 3 and 4, forward before backward.
void volumesPerOutcome(const Percentages &w, const grid::TextGrid &lengths, grid::TextGrid &out)
{
    for (int outcome = 1; outcome <= 3; ++outcome)
        for (int c = 1; c <= 2; ++c) {
            auto L = [&](Message m) { return toInt(lengths.cell(c, m)); };
            // Half of the release pair goes to each direction: lengths 20 and 16 give 18.
            const int32_t R = roundInt(static_cast<long double>(addInt(L(REL), L(RLC))) / 2.0L);
            // Both products stay unrounded until they are added and halved, so small shares are
            // not lost one by one.
            const int32_t S =
                roundInt((percentOf(L(SUS), w.sus) + percentOf(L(RES), w.res)) / 2.0L);
            const int32_t Q =
                roundInt((percentOf(L(INF), w.inf) + percentOf(L(INR), w.inr)) / 2.0L);
            const int32_t P = roundInt(percentOf(L(CPG), w.cpg) / 2.0L);
            const int32_t Xccl = roundInt(percentOf(L(CCL), w.ccl));
            const int32_t Xcon = roundInt(percentOf(L(CON), w.con));
            int32_t forward = 0;
            int32_t backward = 0;
            // Outcome 1 takes the full set of terms, with CCL added forward only and CON backward
            // only. Outcome 2 uses whole REL and RLC lengths and no percentage terms. Outcome 3
            // also uses them whole, but adds Q and P in both directions.
            switch (outcome) {
            case 1:
                forward = addInt(addInt(addInt(addInt(addInt(L(IAM), R), S), Q), P), Xccl);
                backward = addInt(
                    addInt(addInt(addInt(addInt(addInt(L(ACM), L(ANM)), R), S), Q), P), Xcon);
                break;
            case 2:
                forward = addInt(L(IAM), L(RLC));
                backward = L(REL);
                break;
            default:
                forward = addInt(addInt(addInt(L(IAM), L(REL)), Q), P);
                backward = addInt(addInt(addInt(L(ACM), L(RLC)), Q), P);
                break;
            }
            out.setCell(2 * c - 1, outcome, fromInt(forward));
            out.setCell(2 * c, outcome, fromInt(backward));
        }
}

// Weights the three outcome volumes by their shares: 200, 100 and 150 at 60, 20 and 20 percent
// give 120 + 20 + 30 = 170.
void volumesPerSubscriber(const Design &d, const grid::TextGrid &v1, grid::TextGrid &out)
{
    struct Source
    {
        int row;          // subscriber type t
        int forwardCol;   // ResultV1_tabl column for d = 1
        int outcomeShare; // ISHOD_tabl column
    };
    // Rows are written in the order ordinary, GSM, NMT-450, ISDN.
    static const Source sources[4] = {{1, 1, 1}, {3, 1, 2}, {4, 1, 3}, {2, 3, 1}};
    // Only row 2 reads the second pair of volume columns; rows 3 and 4 use the ordinary volumes
    // with shares of their own.
    for (const Source &s : sources)
        for (int dir = 1; dir <= 2; ++dir) {
            double sum = 0;
            for (int outcome = 1; outcome <= 3; ++outcome) {
                const int32_t v = toInt(v1.cell(s.forwardCol + dir - 1, outcome));
                const int32_t p = toInt(d.ISHOD_tabl.cell(s.outcomeShare, outcome));
                // The sum returns to double after each addition; keeping it in long double could
                // change the rounded result.
                sum = static_cast<double>(static_cast<long double>(sum) + percentOf(v, p));
            }
            out.setCell(dir, s.row, fromInt(roundInt(sum)));
        }
}

void loadPerChannel(const Design &d, const grid::TextGrid &v2, grid::TextGrid &out)
{
    // Entry 0 is a filler, as t starts at 1; rows 1 and 2 share one duration.
    static const int durationRow[5] = {0, 1, 1, 2, 3};
    const long double kisp = static_cast<long double>(toInt(d.fields.Kisp));
    for (int t = 1; t <= 4; ++t) {
        const int32_t T = toInt(d.DLIT_tabl.cell(1, durationRow[t]));
        const int32_t V = addInt(toInt(v2.cell(1, t)), toInt(v2.cell(2, t)));
        // With Kisp 80, V 200 and T 100 this is 0.8 · 200 / 0.8 = 200.
        const long double yo = grid::divide((kisp * 0.01L) * static_cast<long double>(V),
                                            static_cast<long double>(T) * 0.008L);
        out.setCell(1, t, fromInt(roundInt(yo)));
    }
}

void loadCoefficients(const Design &d, const grid::TextGrid &koef1, grid::TextGrid &out)
{
    // The two factors multiply: with both boxes set k is 1.5 · 1.016 = 1.524.
    double k = d.checkBoxes.CheckBox4 ? 1.5 : 1.0;
    if (d.checkBoxes.CheckBox1)
        k = static_cast<double>(static_cast<long double>(k) * 1.016L);
    const long double kx = k;
    const int32_t yOrd = toInt(koef1.cell(1, 1));
    const int32_t yIsdn = toInt(koef1.cell(1, 2));
    const int32_t yGsm = toInt(koef1.cell(1, 3));
    const int32_t yNmt = toInt(koef1.cell(1, 4));
    const int32_t wisdn = toInt(d.fields.Wisdn);
    const long double user = 1.0L + static_cast<long double>(toInt(d.fields.Wuser)) * 0.01L;
    const long double roaming = 1.0L + static_cast<long double>(toInt(d.fields.Wrouming)) * 0.01L;

    // A mix of the ISDN and ordinary loads weighted by Wisdn. With Wisdn 20, loads 300 and 200,
    // Wuser 10 and k = 1 it is 1.1 · (60 + 160) = 242.
    const long double fixed =
        (user * percentOf(yIsdn, wisdn) +
         (1.0L - static_cast<long double>(wisdn) * 0.01L) * static_cast<long double>(yOrd)) *
        kx;
    out.setCell(1, 1, fromInt(roundInt(fixed)));
    out.setCell(1, 2, fromInt(roundInt((roaming * static_cast<long double>(yGsm)) * kx)));
    out.setCell(1, 3, fromInt(roundInt((roaming * static_cast<long double>(yNmt)) * kx)));
}

// Takes the plain mean of the three coefficients, without weights; a mean of 100 gives 0.2 /
// 0.0001 = 2000.
std::string channelsPerLink(const grid::TextGrid &koef2)
{
    double m = 0;
    for (int s = 1; s <= 3; ++s)
        m = static_cast<double>(static_cast<long double>(m) + toInt(koef2.cell(1, s)));
    m = static_cast<double>(static_cast<long double>(m) / 3.0L);
    const double q =
        static_cast<double>(grid::divide(0.2L, 0.000001L * static_cast<long double>(m)));
    return fromInt(roundInt(q));
}

} // namespace

// The percentages are read after the lengths are written, so a bad percentage leaves the length
// grid filled. Nrc is assigned last and keeps its former text if an earlier step throws.
void findCoefficients(const Design &d, CoefficientResults &r)
{
    messageLengths(d, r.ResultLenght_tabl);
    const Percentages w{toInt(d.fields.Wsus), toInt(d.fields.Wres), toInt(d.fields.Winf),
                        toInt(d.fields.Winr), toInt(d.fields.Wcpg), toInt(d.fields.Wcon),
                        toInt(d.fields.Wccl)};
    volumesPerOutcome(w, r.ResultLenght_tabl, r.ResultV1_tabl);
    volumesPerSubscriber(d, r.ResultV1_tabl, r.ResultV2_tabl);
    loadPerChannel(d, r.ResultV2_tabl, r.ResultKoef1_tabl);
    loadCoefficients(d, r.ResultKoef1_tabl, r.ResultKoef2_tabl);
    r.Nrc = channelsPerLink(r.ResultKoef2_tabl);
}

} // namespace compute
