#pragma once

namespace quorel {

// The three confirmation switches. A scan asks them each time it examines a record,
// so a switch changed during a scan applies to the records examined after it.
class TQslSwitches {
public:
    virtual ~TQslSwitches() = default;
    virtual bool Paper() const = 0;
    virtual bool Lotw() const = 0;
    virtual bool Eqsl() const = 0;
};

// Switches held as plain values; they start as the main window's do.
class TFixedQslSwitches final : public TQslSwitches {
public:
    TFixedQslSwitches() = default;
    TFixedQslSwitches(bool paper, bool lotw, bool eqsl) : paper(paper), lotw(lotw), eqsl(eqsl) {}

    bool paper = true;
    bool lotw = true;
    bool eqsl = false;

    bool Paper() const override { return paper; }
    bool Lotw() const override { return lotw; }
    bool Eqsl() const override { return eqsl; }
};

}  // namespace quorel
