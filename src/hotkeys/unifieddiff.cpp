#include "unifieddiff.h"

#include "hotkeysfile.h"

#include <QStringList>
#include <QVector>

#include <algorithm>

namespace {

// A file's lines with their line ends, so that a changed line end is a changed line.
QVector<QByteArray> linesOf(const QByteArray& bytes)
{
    QVector<QByteArray> lines;
    int from = 0;
    while (from < bytes.size()) {
        int end = bytes.indexOf('\n', from);
        end = end < 0 ? bytes.size() : end + 1;
        lines << bytes.mid(from, end - from);
        from = end;
    }
    return lines;
}

struct Edit
{
    char kind; // ' ', '-' or '+'
    int line;  // index into the old lines for ' ' and '-', the new lines for '+'
};

// The lines between the common head and tail of two files: what the edit script is searched in.
struct Middle
{
    const QVector<QByteArray>& a;
    const QVector<QByteArray>& b;
    int head;
    int n; // lines of a in the middle
    int m; // lines of b in the middle

    int offset() const { return n + m + 1; }
    bool down(const QVector<int>& v, int k, int d) const
    {
        return k == -d || (k != d && v[offset() + k - 1] < v[offset() + k + 1]);
    }
};

// The shortest edit script's search (Myers): the furthest point of each diagonal before each step,
// up to the step that reaches the end.
QVector<QVector<int>> furthestPoints(const Middle& mid)
{
    QVector<int> v(2 * mid.offset() + 1, 0);
    QVector<QVector<int>> trace;
    for (int d = 0; d <= mid.n + mid.m; ++d) {
        trace << v;
        for (int k = -d; k <= d; k += 2) {
            int x = mid.down(v, k, d) ? v[mid.offset() + k + 1] : v[mid.offset() + k - 1] + 1;
            int y = x - k;
            while (x < mid.n && y < mid.m && mid.a.at(mid.head + x) == mid.b.at(mid.head + y)) {
                ++x;
                ++y;
            }
            v[mid.offset() + k] = x;
            if (x >= mid.n && y >= mid.m)
                return trace;
        }
    }
    return trace;
}

// The edits of the middle, walked back from its end to its start through the search's steps.
QVector<Edit> middleEdits(const Middle& mid, const QVector<QVector<int>>& trace)
{
    QVector<Edit> edits;
    int x = mid.n;
    int y = mid.m;
    for (int d = trace.size() - 1; d > 0; --d) {
        const QVector<int>& before = trace.at(d);
        const int k = x - y;
        const bool down = mid.down(before, k, d);
        const int previousK = down ? k + 1 : k - 1;
        const int previousX = before[mid.offset() + previousK];
        const int previousY = previousX - previousK;
        while (x > previousX && y > previousY) {
            --x;
            --y;
            edits << Edit{' ', mid.head + x};
        }
        if (down) {
            --y;
            edits << Edit{'+', mid.head + y};
        } else {
            --x;
            edits << Edit{'-', mid.head + x};
        }
    }
    while (x > 0 && y > 0) {
        --x;
        --y;
        edits << Edit{' ', mid.head + x};
    }
    std::reverse(edits.begin(), edits.end());
    return edits;
}

// The shortest edit script, kept in memory as the furthest points of each step: the middle left
// after the common head and tail is what is searched, which for the edits of this program is a
// few lines of a file of any length.
QVector<Edit> editScript(const QVector<QByteArray>& a, const QVector<QByteArray>& b)
{
    int head = 0;
    while (head < a.size() && head < b.size() && a.at(head) == b.at(head))
        ++head;
    int tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a.at(a.size() - 1 - tail) == b.at(b.size() - 1 - tail))
        ++tail;
    const Middle mid{a, b, head, a.size() - head - tail, b.size() - head - tail};
    QVector<Edit> script;
    for (int i = 0; i < head; ++i)
        script << Edit{' ', i};
    script << middleEdits(mid, furthestPoints(mid));
    for (int i = 0; i < tail; ++i)
        script << Edit{' ', a.size() - tail + i};
    return script;
}

} // namespace

QString printableDiff(const QByteArray& diff)
{
    QStringList lines = QString::fromLocal8Bit(diff).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = printableText(line);
    return lines.join(QLatin1Char('\n'));
}

QByteArray unifiedDiff(const QByteArray& before, const QByteArray& after, const QString& fromName,
                       const QString& toName)
{
    if (before == after)
        return QByteArray();
    const QVector<QByteArray> a = linesOf(before);
    const QVector<QByteArray> b = linesOf(after);
    const QVector<Edit> script = editScript(a, b);
    const int context = 3;

    QByteArray diff = "--- " + printableText(fromName).toLocal8Bit() + "\n+++ " +
                      printableText(toName).toLocal8Bit() + '\n';
    int i = 0;
    while (i < script.size()) {
        if (script.at(i).kind == ' ') {
            ++i;
            continue;
        }
        // A hunk: the changes from here on, joined while fewer than twice the context lines of
        // equal ones stand between them.
        int first = std::max(0, i - context);
        int last = i;
        for (int j = i, equal = 0; j < script.size(); ++j) {
            equal = script.at(j).kind == ' ' ? equal + 1 : 0;
            if (script.at(j).kind != ' ')
                last = j;
            if (equal > 2 * context)
                break;
        }
        const int end = std::min<int>(script.size(), last + 1 + context);
        int oldCount = 0;
        int newCount = 0;
        // Where the hunk starts in each file: the lines before it, counted.
        int oldBefore = 0;
        int newBefore = 0;
        for (int j = 0; j < first; ++j) {
            oldBefore += script.at(j).kind != '+';
            newBefore += script.at(j).kind != '-';
        }
        QByteArray body;
        for (int j = first; j < end; ++j) {
            const Edit& edit = script.at(j);
            const QByteArray& line = edit.kind == '+' ? b.at(edit.line) : a.at(edit.line);
            oldCount += edit.kind != '+';
            newCount += edit.kind != '-';
            body += edit.kind + line;
            if (!line.endsWith('\n'))
                body += "\n\\ No newline at end of file\n";
        }
        const int oldStart = oldCount ? oldBefore + 1 : oldBefore;
        const int newStart = newCount ? newBefore + 1 : newBefore;
        // As diff(1) writes it: a range of one line is its line number alone.
        const auto range = [](int start, int count) {
            return count == 1 ? QByteArray::number(start)
                              : QByteArray::number(start) + ',' + QByteArray::number(count);
        };
        diff += "@@ -" + range(oldStart, oldCount) + " +" + range(newStart, newCount) + " @@\n" + body;
        i = end;
    }
    return diff;
}
