// The Err object: Number (default), Description, Source, HelpFile,
// HelpContext, Raise and Clear.
#include "platform/vbscript/host_class.h"
#include "platform/vbscript/runtime.h"

namespace vbs {

namespace {

class ErrObject : public HostObject {
public:
    explicit ErrObject(std::shared_ptr<ErrState> state) : HostObject(errClass()), state(std::move(state)) {}
    std::shared_ptr<ErrState> state;

    static const HostClass& errClass();
};

ErrState& st(vb::Object& o) { return *static_cast<ErrObject&>(o).state; }

const HostClass& ErrObject::errClass()
{
    using P = ParamType;
    static const HostClass cls = [] {
        HostClass c(QStringLiteral("Object"));
        c.get("Number", [](vb::Object& o, HostArgs&) { return vb::Variant(st(o).number); })
            .let("Number", {{"Value", P::Long}}, [](vb::Object& o, HostArgs& a) {
                st(o).number = a.lng(0);
                return vb::Variant();
            })
            .get("Description", [](vb::Object& o, HostArgs&) { return vb::Variant(st(o).description); })
            .let("Description", {{"Value", P::String}}, [](vb::Object& o, HostArgs& a) {
                st(o).description = a.string(0);
                return vb::Variant();
            })
            .get("Source", [](vb::Object& o, HostArgs&) { return vb::Variant(st(o).source); })
            .let("Source", {{"Value", P::String}}, [](vb::Object& o, HostArgs& a) {
                st(o).source = a.string(0);
                return vb::Variant();
            })
            .get("HelpFile", [](vb::Object& o, HostArgs&) { return vb::Variant(st(o).helpFile); })
            .let("HelpFile", {{"Value", P::String}}, [](vb::Object& o, HostArgs& a) {
                st(o).helpFile = a.string(0);
                return vb::Variant();
            })
            .get("HelpContext", [](vb::Object& o, HostArgs&) { return vb::Variant(st(o).helpContext); })
            .let("HelpContext", {{"Value", P::Long}}, [](vb::Object& o, HostArgs& a) {
                st(o).helpContext = a.lng(0);
                return vb::Variant();
            })
            .method("Clear", {}, [](vb::Object& o, HostArgs&) {
                st(o).clear();
                return vb::Variant();
            })
            .method("Raise",
                    {{"Number", P::Long}, {"Source", P::Variant, Optional}, {"Description", P::Variant, Optional},
                     {"HelpFile", P::Variant, Optional}, {"HelpContext", P::Variant, Optional}},
                    [](vb::Object& o, HostArgs& a) -> vb::Variant {
                        ErrState e;
                        e.number = a.lng(0);
                        if (e.number == 0)
                            throw vb::VbError(5);
                        const bool hasDescription = a.isPassed(2) && !a[2].isEmpty();
                        e.description = hasDescription ? a[2].toString() : vb::VbError::standardDescription(e.number);
                        if (e.description.isEmpty())
                            e.description = QStringLiteral("Unknown runtime error");
                        e.source = a.isPassed(1) && !a[1].isEmpty() ? a[1].toString()
                                                                    : QStringLiteral("Microsoft VBScript runtime error");
                        if (a.isPassed(3) && !a[3].isEmpty())
                            e.helpFile = a[3].toString();
                        if (a.isPassed(4) && !a[4].isEmpty())
                            e.helpContext = a[4].toLong();
                        st(o) = e;
                        raiseFromErr(e);
                    })
            .defaultMember("Number");
        return c;
    }();
    return cls;
}

} // namespace

vb::ObjectRef makeErrObject(std::shared_ptr<ErrState> state)
{
    return vb::ObjectRef(new ErrObject(std::move(state)));
}

void raiseFromErr(const ErrState& err)
{
    RunError e(err.number, err.description);
    e.source = err.source;
    throw e;
}

} // namespace vbs
