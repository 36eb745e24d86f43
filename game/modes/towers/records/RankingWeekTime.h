#pragma once

// The countdown to the end of the tower's ranking week: days, hours and minutes left.
class RankingWeekTime {
public:
    RankingWeekTime();
    virtual ~RankingWeekTime();

    virtual int getDay() const { return m_day; }
    virtual int getHour() const { return m_hour; }
    virtual int getMin() const { return m_min; }

protected:
    int m_day = 0;
    int m_hour = 0;
    int m_min = 0;
};
