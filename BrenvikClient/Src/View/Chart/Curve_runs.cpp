#include "View/Chart/Curve_runs.h"

bool is_chart_gap(double y)
{
    return y == chart_gap_value;
}

std::vector<Curve_run> split_into_runs(int from, int to, const std::function<double(int)>& y_at)
{
    std::vector<Curve_run> runs;
    int start = -1;
    for (int i = from; i <= to; ++i)
    {
        if (!is_chart_gap(y_at(i)))
        {
            if (start == -1)
                start = i;
            if (i == to)
                runs.emplace_back(start, i);
        }
        else if (start != -1)
        {
            runs.emplace_back(start, i - 1);
            start = -1;
        }
    }
    return runs;
}
