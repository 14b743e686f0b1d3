#include "results/score_windows.h"

#include "shell/dialog_style.h"

namespace {

template <class T>
void LoadMembers(platform::ControlArray<T>& array, int last) {
  for (int i = 1; i <= last; ++i) array.Load(i).SetVisible(true);
}

}  // namespace

ScoreForm::ScoreForm() : Tou(form), ID(form), State(form) {
  form.Move(0, 0, 560, 420);
  shell::ApplyDialogStyle(form);
  LoadMembers(Tou, 3);
  LoadMembers(ID, 3);
  LoadMembers(State, 7);
}

HeroForm::HeroForm() : ID(form), Tou(form), Num(form), Grade(form), sumScore(form) {
  form.Move(0, 0, 560, 420);
  shell::ApplyDialogStyle(form);
  LoadMembers(ID, 3);
  LoadMembers(Tou, 3);
  LoadMembers(Grade, 3);
  LoadMembers(sumScore, 3);
}
