#pragma once

#include <string_view>
#include <type_traits>

namespace brixo {

/// A member of a class, by name.
template <class Access>
struct Field {
  std::string_view name;
  Access of;
};
template <class Access>
Field(std::string_view, Access) -> Field<Access>;

/// The members of a class that content, JSON records and scripts know, in order:
/// `static constexpr auto fields() { return Base::fields() + Fields{FIELD(speed), FIELD(target)}; }`
template <class... Members>
struct Fields : Members... {
  constexpr explicit Fields(Members... members) : Members(members)... {}

  constexpr void forEach([[maybe_unused]] auto&& visit) const { (visit(static_cast<const Members&>(*this)), ...); }

  template <class... More>
  constexpr auto operator+([[maybe_unused]] const Fields<More...>& more) const {
    return Fields<Members..., More...>(static_cast<const Members&>(*this)..., static_cast<const More&>(more)...);
  }
};

/// A member that is known by another name than its own, such as a keyword.
#define NAMED_FIELD(name, member)                                           \
  ::brixo::Field {                                                          \
    std::string_view(name), [](auto& self) -> auto& { return self.member; } \
  }
#define FIELD(member) NAMED_FIELD(#member, member)

template <class T>
concept HasFields = requires {
  std::remove_cvref_t<T>::fields();
};

/// Calls `visit(name, member)` for each field of the object.
template <HasFields T>
constexpr void forEachField(T& object, auto&& visit) {
  std::remove_cv_t<T>::fields().forEach([&](const auto& field) { visit(field.name, field.of(object)); });
}

} // namespace brixo
