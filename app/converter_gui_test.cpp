// The unit converter window and its maintenance dialogs on real windows:
// conversion and the result selection, copying, hiding, and adding,
// changing and refusing categories and units through the dialogs. Child
// dialogs are not shown modally: a script of steps plays the user in each.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/gbk_wx.h"
#include "app/gui_test_support.h"
#include "app/metro_convert_dlg.h"
#include "app/template_control.h"
#include "app/unit_maintenance_category.h"
#include "app/unit_maintenance_category_edit.h"
#include "app/unit_maintenance_number.h"
#include "app/unit_maintenance_unit.h"
#include "app/unit_maintenance_unit_edit.h"
#include "platform/message_host.h"
#include "units/metro_array_enhance.h"

namespace tevo {
namespace {

using Step = std::function<int(wxDialog&)>;

// One step of the script for a dialog of type Dialog; a dialog of another
// type fails the test and is cancelled.
template <typename Dialog>
Step In(std::function<int(Dialog&)> body) {
  // The step casts the dialog it is handed. A mismatch means the script and the order in which
  // dialogs open have drifted apart, so the step fails and answers Cancel to unwind the nesting.
  return [body](wxDialog& dialog) {
    auto* typed = dynamic_cast<Dialog*>(&dialog);
    if (typed == nullptr) {
      ADD_FAILURE() << "unexpected dialog " << dialog.GetId();
      return res::kCancelButton;
    }
    return body(*typed);
  };
}

// Presses a button of a dialog the way its click arrives; returns the code
// the dialog ended with (0 while it stays open).
int Press(wxDialog& dialog, int id) {
  // Cleared first, so a dialog whose OK handler refuses the input and stays open reports 0 rather
  // than a stale code.
  dialog.SetReturnCode(0);
  wxCommandEvent click(wxEVT_BUTTON, id);
  // The event object is the button itself, as on a real click, and ProcessEvent runs the dialog's
  // handlers before Press reads the code.
  click.SetEventObject(dialog.FindWindow(id));
  dialog.GetEventHandler()->ProcessEvent(click);
  return dialog.GetReturnCode();
}

void Type(wxDialog& dialog, int id, const std::string& gbk) {
  // SetValue, unlike ChangeValue, sends a text-changed event, so the dialog's label updates and
  // value checks run as if the text had been typed; the label checks in the tests depend on that.
  TemplateControl<wxTextCtrl>(&dialog, id)->SetValue(ToWx(gbk));
}

std::string Text(wxWindow& window, int id) { return ControlText(&window, id); }

class ConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = new CMetroConvertDlg(nullptr);
    // Every child dialog that the converter or a maintenance dialog would run modally comes here
    // instead. Each one takes the next step from the front, so steps must be queued in the order
    // the dialogs open, nested ones included. An empty script fails and answers Cancel.
    window_->runModal = [this](wxDialog& dialog) {
      if (script_.empty()) {
        ADD_FAILURE() << "no step for dialog " << dialog.GetId();
        return res::kCancelButton;
      }
      Step step = script_.front();
      script_.pop_front();
      return step(dialog);
    };
    // The window works on a default-constructed list, which the tests expect to hold 长度, 面积 and
    // 体积(容积), so each test starts from the same categories.
    window_->SetData(&list_);
  }

  void TearDown() override {
    EXPECT_TRUE(script_.empty()) << "dialogs that never opened";
    // Destroying a top-level window can leave its deletion for idle time; ProcessIdle lets it
    // happen before the next test builds a new window.
    window_->Destroy();
    wxTheApp->ProcessIdle();
  }

  // Lets the window system map or unmap the window.
  void Pump() {
    // Ten yields 10 ms apart, about 100 ms, give the window system time to map or unmap the window
    // before IsShown is checked.
    for (int i = 0; i < 10; ++i) {
      wxYield();
      wxMilliSleep(10);
    }
  }

  template <typename T>
  T* Control(int id) {
    return TemplateControl<T>(window_, id);
  }
  std::vector<std::string> Results() {
    std::vector<std::string> lines;
    auto* list = Control<wxListBox>(res::kConvertResultList);
    for (unsigned i = 0; i < list->GetCount(); ++i) lines.push_back(FromWx(list->GetString(i)));
    return lines;
  }
  int SelectedResult() { return Control<wxListBox>(res::kConvertResultList)->GetSelection(); }
  void Choose(int id, int index) { ChooseEntry(Control<wxChoice>(id), index); }
  void SelectResult(int index) {
    auto* list = Control<wxListBox>(res::kConvertResultList);
    // SetSelection sends no event, so the selection event is built and processed by hand to run
    // the window's handler, which puts the line into the result edit.
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX, res::kConvertResultList);
    event.SetInt(index);
    event.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(event);
  }
  void Convert(const std::string& value) {
    // ChangeValue triggers nothing, so the conversion is started by calling OnConvert directly.
    Control<wxTextCtrl>(res::kConvertValueEdit)->ChangeValue(ToWx(value));
    window_->OnConvert();
  }
  // Opens category maintenance with `steps` queued for it and its children.
  void Maintain(std::vector<Step> steps) {
    // Replaces any leftover steps. OnMaintain returns only after every dialog of the script has
    // run, so the checks that follow see the final list.
    script_.assign(steps.begin(), steps.end());
    window_->OnMaintain();
  }

  RecordingMessageHost host_;
  CMetroArrayEnhance list_;
  CMetroConvertDlg* window_ = nullptr;
  std::deque<Step> script_;
};

TEST_F(ConverterTest, ConvertsOneMetreAndKeepsTheSelectedLineAcrossConversions) {
  EXPECT_FALSE(window_->IsShown()) << "made hidden";
  EXPECT_EQ(Text(*window_, res::kConvertValueEdit), "1.0");
  EXPECT_EQ(FromWx(Control<wxChoice>(res::kConvertCategoryChoice)->GetStringSelection()), "长度");
  EXPECT_EQ(FromWx(Control<wxChoice>(res::kConvertUnitChoice)->GetStringSelection()), "米");
  EXPECT_EQ(Results(), (std::vector<std::string>{"1.00 米", " 10 分米", "100 厘米", "1000 毫米", "1000000 微米",
                                                 "0.00100 千米"}));
  EXPECT_EQ(SelectedResult(), 0);
  EXPECT_EQ(Text(*window_, res::kConvertResultEdit), "1.00 米");

  SelectResult(1);
  EXPECT_EQ(Text(*window_, res::kConvertResultEdit), " 10 分米");
  Choose(res::kConvertUnitChoice, 3);  // 毫米
  Convert("1000");
  EXPECT_EQ(Results(), (std::vector<std::string>{"1.0 米", "10 分米", "100 厘米", "1000 毫米", "1000000 微米",
                                                 "0.0010 千米"}));
  EXPECT_EQ(SelectedResult(), 1);

  // Six units, unit 5 and line 5 selected; the area category has three.
  Choose(res::kConvertUnitChoice, 5);
  SelectResult(5);
  Choose(res::kConvertCategoryChoice, 1);
  // Length has six units and area three, so both the unit selection 5 and the result selection 5
  // fall back to the last index, 2.
  EXPECT_EQ(Control<wxChoice>(res::kConvertUnitChoice)->GetSelection(), 2);
  EXPECT_EQ(Results().size(), 3u);
  EXPECT_EQ(SelectedResult(), 2);
  EXPECT_FALSE(list_.IsModified()) << "converting changes nothing";
}

TEST_F(ConverterTest, CopyPutsTheSelectedLineWithItsLeadingBlankOnTheClipboard) {
  SelectResult(1);
  window_->OnCopy();
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTextDataObject data;
  EXPECT_TRUE(wxTheClipboard->GetData(data));
  wxTheClipboard->Close();
  // The line is copied exactly as the list shows it, leading blank included.
  EXPECT_EQ(FromWx(data.GetText()), " 10 分米");
}

TEST_F(ConverterTest, AValueThatDoesNotEvaluateEmptiesTheResultsAfterTheCalculatorsMessage) {
  SelectResult(4);
  // "2*" does not evaluate. The calculator's message is the only one recorded, and both the list
  // and the result edit are emptied.
  Convert("2*");
  EXPECT_EQ(host_.Messages().size(), 1u);
  EXPECT_TRUE(Results().empty());
  EXPECT_EQ(Text(*window_, res::kConvertResultEdit), "");
  // After a good value, 2*3 = 6 metres, row 4 is selected again, although the list was empty in
  // between.
  Convert("2*3");
  EXPECT_EQ(Results()[0], "6.00000000 米");
  EXPECT_EQ(SelectedResult(), 4) << "the selected row survives the failed conversion";
}

TEST_F(ConverterTest, ShowHideCommandAndCloseOnlyHideTheWindow) {
  int hidden = 0;
  window_->onHidden = [&] { ++hidden; };
  Convert("3");
  // ToggleVisible shows the hidden window. The Cancel button and the close box each hide it and
  // call onHidden once, while hiding it with the command does not, as the last checks show.
  window_->ToggleVisible();
  Pump();
  EXPECT_TRUE(window_->IsShown());
  EXPECT_TRUE(window_->IsVisibleFlag());
  Press(*window_, res::kCancelButton);
  Pump();
  EXPECT_FALSE(window_->IsShown());
  EXPECT_FALSE(window_->IsVisibleFlag());
  EXPECT_EQ(hidden, 1);

  window_->ToggleVisible();
  Pump();
  window_->Close();  // the close box
  Pump();
  EXPECT_FALSE(window_->IsShown());
  EXPECT_FALSE(window_->IsVisibleFlag());
  EXPECT_EQ(hidden, 2);
  EXPECT_EQ(Text(*window_, res::kConvertValueEdit), "3") << "the window and its value survive";
  EXPECT_EQ(Results()[0], "3.0 米");
  window_->ToggleVisible();
  window_->ToggleVisible();  // the command again hides without calling back
  EXPECT_FALSE(window_->IsShown());
  EXPECT_EQ(hidden, 2);
}

TEST_F(ConverterTest, AddsALinearUnitAndChangesTheMainUnitKeepingItsFactor) {
  Choose(res::kConvertCategoryChoice, 2);  // maintenance selects the first category again
  Maintain({
      In<CMetroClassDlg>([](CMetroClassDlg& categories) {
        categories.OnMaintain();  // on 长度, the first entry
        return res::kOkButton;
      }),
      In<CMetroUnitDlg>([](CMetroUnitDlg& units) {
        // OnAdd runs the next queued step, the CLinearUnitDlg that adds 英寸, before it returns. By
        // this point the list already has seven units and the selection is back on the first one.
        units.OnAdd();
        EXPECT_EQ(units.List()->GetCount(), 7u);
        EXPECT_EQ(units.List()->GetSelection(), 0);
        units.OnMaintain();  // the main unit
        return res::kOkButton;
      }),
      In<CLinearUnitDlg>([](CLinearUnitDlg& unit) {
        EXPECT_EQ(FromWx(unit.GetTitle()), "添 加 单 位");
        // A new unit starts as 单位1 with value 1 against the main unit, which is shown as 1米.
        EXPECT_EQ(Text(unit, res::kUnitNameEdit), "单位1");
        EXPECT_EQ(Text(unit, res::kLinearValueEdit), "1");
        EXPECT_EQ(Text(unit, res::kLinearMainUnitLabel), "1米");
        Type(unit, res::kUnitNameEdit, "英寸");
        EXPECT_EQ(Text(unit, res::kLinearUnitNameLabel), "英寸");
        // Blanks and a tab around the number are accepted, and the value is read as 39.37.
        Type(unit, res::kLinearValueEdit, " 39.37\t");
        return Press(unit, res::kOkButton);
      }),
      In<CLinearUnitDlg>([](CLinearUnitDlg& unit) {
        EXPECT_EQ(FromWx(unit.GetTitle()), "修 改 单 位");
        EXPECT_EQ(Text(unit, res::kLinearValueEdit), "1");
        // The main unit's factor is fixed at 1, so only its name can change.
        EXPECT_FALSE(unit.FindWindow(res::kLinearValueEdit)->IsEnabled());
        Type(unit, res::kUnitNameEdit, "公尺");
        return Press(unit, res::kOkButton);
      }),
  });
  const CMetroClassEnhance* length = list_.GetAt(0);
  ASSERT_EQ(length->GetUnitCount(), 7);
  EXPECT_EQ(length->GetUnitName(0), "公尺");
  EXPECT_EQ(length->GetFactor(0), 1.0);
  EXPECT_EQ(length->GetUnitName(6), "英寸");
  EXPECT_EQ(length->GetFactor(6), 39.37);
  EXPECT_TRUE(list_.IsModified());
  // Renaming and adding units marks the list modified without marking a structure change, unlike
  // the category added in the Fahrenheit test.
  EXPECT_FALSE(list_.IsStructureModified());
  // The window selects the first category and unit again and converts.
  EXPECT_EQ(Control<wxChoice>(res::kConvertCategoryChoice)->GetSelection(), 0);
  EXPECT_EQ(Results().size(), 7u);
  // One metre against a factor of 39.37 appears as " 39 英寸" in the seventh line.
  EXPECT_EQ(Results()[6], " 39 英寸");
}

// Shows a list dialog, checks that its list has the keyboard and presses
// Enter there through the X server (which opens the next dialog of the
// script), then hides it again.
int PressEnterInList(wxDialog& dialog, wxListBox* list) {
  // About 250 ms of yields, so that the shown dialog gets the focus and the simulated key reaches
  // it.
  auto settle = [] {
    for (int i = 0; i < 25; ++i) {
      wxYield();
      wxMilliSleep(10);
    }
  };
  dialog.Show();
  dialog.Raise();
  settle();
  EXPECT_EQ(wxWindow::FindFocus(), list) << "dialog " << dialog.GetId() << " opens with the focus in its list";
  // The key goes through the X server to whatever window has the focus, so this only exercises the
  // list if the focus check passed. The maintain it triggers opens the next scripted dialog inside
  // this call.
  wxUIActionSimulator().Char(WXK_RETURN);
  settle();
  EXPECT_TRUE(dialog.IsShown()) << "Enter does not close dialog " << dialog.GetId();
  // The dialog was shown modelessly only to receive the key, so it is hidden again and OK is
  // returned as the script's answer.
  dialog.Hide();
  return res::kOkButton;
}

TEST_F(ConverterTest, EnterInEitherMaintenanceListMeansMaintain) {
  bool unitsOpened = false;
  Maintain({
      In<CMetroClassDlg>(
          [](CMetroClassDlg& categories) { return PressEnterInList(categories, categories.List()); }),
      In<CMetroUnitDlg>([&](CMetroUnitDlg&) {
        // Set only when Enter in the category list opened the unit dialog.
        unitsOpened = true;
        return res::kOkButton;
      }),
  });
  EXPECT_TRUE(unitsOpened);

  std::string unitTitle;
  Maintain({
      In<CMetroClassDlg>([](CMetroClassDlg& categories) {
        categories.OnMaintain();
        return res::kOkButton;
      }),
      In<CMetroUnitDlg>([](CMetroUnitDlg& units) { return PressEnterInList(units, units.List()); }),
      In<CLinearUnitDlg>([&](CLinearUnitDlg& unit) {
        unitTitle = FromWx(unit.GetTitle());
        // Cancel leaves the unit as it was, so the list is still unmodified afterwards.
        return res::kCancelButton;
      }),
  });
  EXPECT_EQ(unitTitle, "修 改 单 位");
  EXPECT_FALSE(list_.IsModified());
}

TEST_F(ConverterTest, AddsANonLinearCategoryAndConvertsFahrenheit) {
  Maintain({
      In<CMetroClassDlg>([](CMetroClassDlg& categories) {
        // OnAdd consumes the CNewMetroClassDlg step below while it runs. The refilled list of four
        // then has its first entry selected, so the new category at index 3 is selected by hand.
        categories.OnAdd();
        EXPECT_EQ(categories.List()->GetCount(), 4u);
        EXPECT_EQ(categories.List()->GetSelection(), 0) << "a refill selects the first entry";
        categories.List()->SetSelection(3);
        categories.OnMaintain();
        return res::kOkButton;
      }),
      In<CNewMetroClassDlg>([](CNewMetroClassDlg& entry) {
        EXPECT_EQ(Text(entry, res::kCategoryNameEdit), "类名");
        EXPECT_EQ(Text(entry, res::kMainUnitEdit), "主单位");
        Type(entry, res::kCategoryNameEdit, "温度");
        Type(entry, res::kMainUnitEdit, "摄氏度");
        // Checking the non-linear box makes the category's later units open formula dialogs.
        TemplateControl<wxCheckBox>(&entry, res::kNonLinearCheck)->SetValue(true);
        return Press(entry, res::kOkButton);
      }),
      In<CMetroUnitDlg>([](CMetroUnitDlg& units) {
        units.OnAdd();
        return res::kOkButton;
      }),
      In<CNonLinearUnitDlg>([](CNonLinearUnitDlg& unit) {
        EXPECT_EQ(FromWx(unit.GetTitle()), "添加单位");
        Type(unit, res::kUnitNameEdit, "华氏度");
        // The formula labels follow the name typed just above, again through the text events that
        // SetValue sends.
        EXPECT_EQ(Text(unit, res::kFromMainMainUnitLabel), "x 摄氏度");
        EXPECT_EQ(Text(unit, res::kToMainUnitNameLabel), "x 华氏度");
        EXPECT_EQ(Text(unit, res::kFromMainUnitNameLabel), "华氏度");
        EXPECT_EQ(Text(unit, res::kToMainMainUnitLabel), "摄氏度");
        Type(unit, res::kToMainFormulaEdit, "(x-32)/1.8");
        Type(unit, res::kFromMainFormulaEdit, "x*1.8+32");
        return Press(unit, res::kOkButton);
      }),
  });
  const CMetroClassEnhance* temperature = list_.GetAt(3);
  ASSERT_NE(temperature, nullptr);
  EXPECT_TRUE(temperature->IsNonLinear());
  std::string toMain, fromMain;
  ASSERT_TRUE(temperature->GetFormulas(0, toMain, fromMain));
  // The main unit of a new non-linear category converts with x in both directions.
  EXPECT_EQ(toMain + "|" + fromMain, "x|x");
  EXPECT_TRUE(list_.IsStructureModified());
  EXPECT_TRUE(host_.Messages().empty());

  Choose(res::kConvertCategoryChoice, 3);
  Choose(res::kConvertUnitChoice, 1);
  // 212 in 华氏度 gives (212-32)/1.8 = 100 in the main unit, and the second line shows 212 again
  // through x*1.8+32.
  Convert("212");
  EXPECT_EQ(Results(), (std::vector<std::string>{" 100 摄氏度", " 212 华氏度"}));

  // The main unit of a non-linear category can only be renamed; another
  // unit opens with its formulas.
  Maintain({
      In<CMetroClassDlg>([](CMetroClassDlg& categories) {
        categories.List()->SetSelection(3);
        categories.OnMaintain();
        return res::kOkButton;
      }),
      In<CMetroUnitDlg>([](CMetroUnitDlg& units) {
        // Maintaining the main unit opens the linear dialog with its value fixed at 1; selecting
        // unit 1 then opens the non-linear dialog.
        units.OnMaintain();
        units.List()->SetSelection(1);
        units.OnMaintain();
        return res::kOkButton;
      }),
      In<CLinearUnitDlg>([](CLinearUnitDlg& unit) {
        EXPECT_EQ(Text(unit, res::kLinearValueEdit), "1");
        EXPECT_FALSE(unit.FindWindow(res::kLinearValueEdit)->IsEnabled());
        Type(unit, res::kUnitNameEdit, "摄氏");
        return Press(unit, res::kOkButton);
      }),
      In<CNonLinearUnitDlg>([](CNonLinearUnitDlg& unit) {
        EXPECT_EQ(FromWx(unit.GetTitle()), "修 改 单 位");
        EXPECT_EQ(Text(unit, res::kToMainFormulaEdit), "(x-32)/1.8");
        EXPECT_EQ(Text(unit, res::kFromMainFormulaEdit), "x*1.8+32");
        // The label already shows 摄氏, because the main unit's rename was confirmed in the step
        // before.
        EXPECT_EQ(Text(unit, res::kFromMainMainUnitLabel), "x 摄氏");
        Type(unit, res::kToMainFormulaEdit, "x");
        return Press(unit, res::kCancelButton);
      }),
  });
  ASSERT_TRUE(temperature->GetFormulas(0, toMain, fromMain));
  EXPECT_EQ(temperature->GetUnitName(0) + ":" + toMain + "|" + fromMain, "摄氏:x|x");
  ASSERT_TRUE(temperature->GetFormulas(1, toMain, fromMain));
  EXPECT_EQ(toMain, "(x-32)/1.8") << "cancelled";
}

TEST_F(ConverterTest, RefusedInputsShowTheirMessagesAndChangeNothing) {
  Maintain({
      In<CMetroClassDlg>([this](CMetroClassDlg& categories) {
        categories.OnAdd();     // cancelled
        categories.OnRename();  // cancelled
        EXPECT_FALSE(list_.IsModified()) << "cancelling sets no flag";
        // This opens the unit dialog step at once, so its three messages come first: the refused
        // delete of the main unit and two for no selection.
        categories.OnMaintain();
        categories.List()->SetSelection(wxNOT_FOUND);
        // With nothing selected, delete, rename and maintain each give the no-selection message,
        // which adds three more.
        categories.OnDelete();
        categories.OnRename();
        categories.OnMaintain();
        categories.List()->SetSelection(1);
        categories.OnDelete();  // 面积
        categories.OnDelete();  // 长度
        categories.OnDelete();  // the last one stays
        EXPECT_EQ(categories.List()->GetCount(), 1u);
        return res::kOkButton;
      }),
      In<CNewMetroClassDlg>([](CNewMetroClassDlg& entry) { return Press(entry, res::kCancelButton); }),
      In<CRenameClassDlg>([](CRenameClassDlg& rename) {
        EXPECT_EQ(Text(rename, res::kCategoryNameEdit), "长度");
        return Press(rename, res::kCancelButton);
      }),
      In<CMetroUnitDlg>([](CMetroUnitDlg& units) {
        units.OnDelete();  // the main unit
        units.List()->SetSelection(wxNOT_FOUND);
        units.OnDelete();
        units.OnMaintain();
        return res::kOkButton;
      }),
  });
  // The expected order is one main-unit message, two no-selection messages from the unit dialog,
  // three from the category dialog, and the last-category refusal, seven in all.
  EXPECT_EQ(host_.Messages(),
            (std::vector<std::string>{"主 单 位 不 能 被 删 除 ！", "没 有 选 择 可 操 作 的 对 象 ！",
                                      "没 有 选 择 可 操 作 的 对 象 ！", "没 有 选 择 可 操 作 的 对 象 ！",
                                      "没 有 选 择 可 操 作 的 对 象 ！", "没 有 选 择 可 操 作 的 对 象 ！",
                                      "最 后 一 个 类 不 能 被 删 除 ！"}));
  ASSERT_EQ(list_.GetCategoryCount(), 1);
  EXPECT_EQ(list_.GetAt(0)->GetName(), "体积(容积)");
  EXPECT_EQ(Results().size(), 3u) << "the converter shows the remaining category";
}

TEST_F(ConverterTest, UnitDialogsStayOpenOnBadValuesAndFormulas) {
  // The unit dialogs are built directly here, without the script, and their buttons are pressed
  // while they stay open.
  CLinearUnitDlg linear(window_, "米", "单位1", 1.0);
  Type(linear, res::kLinearValueEdit, "12abc");
  Type(linear, res::kUnitNameEdit, "尺");  // a name change reads the value too
  EXPECT_EQ(Text(linear, res::kLinearUnitNameLabel), "尺");
  // The name change has already reported the bad value once. OK reports it again and the dialog
  // stays open, so messages 0 and 1 are the same.
  EXPECT_EQ(Press(linear, res::kOkButton), 0);
  // Zero and negative values parse but are refused as not greater than 0, one message each, which
  // gives messages 2 to 5.
  for (const char* notAbove0 : {"0", "0.0", "-2", " -0.5 "}) {
    Type(linear, res::kLinearValueEdit, notAbove0);
    EXPECT_EQ(Press(linear, res::kOkButton), 0) << notAbove0;
  }
  Type(linear, res::kLinearValueEdit, "0.3048");
  EXPECT_EQ(Press(linear, res::kOkButton), res::kOkButton);
  EXPECT_EQ(linear.value, 0.3048);

  CNonLinearUnitDlg nonLinear(window_, "摄氏度", "华氏度", "x*2", "", "修 改 单 位");
  EXPECT_EQ(FromWx(nonLinear.GetTitle()), "修 改 单 位");
  // The from-main formula is empty, so OK gives the message asking for every field to be filled
  // in.
  EXPECT_EQ(Press(nonLinear, res::kOkButton), 0);
  Type(nonLinear, res::kFromMainFormulaEdit, "x*2");
  // x*2 in both directions is not a pair of inverse conversions (2 becomes 4 and then 8), so the
  // inverse message follows.
  EXPECT_EQ(Press(nonLinear, res::kOkButton), 0);
  Type(nonLinear, res::kToMainFormulaEdit, "x*(");
  // "x*(" does not parse. Its message starts with the formula-error prefix and adds some text
  // after it.
  EXPECT_EQ(Press(nonLinear, res::kOkButton), 0);
  std::vector<std::string> messages = host_.Messages();
  ASSERT_EQ(messages.size(), 9u);
  EXPECT_EQ(messages[0], "Please enter a number.");
  EXPECT_EQ(messages[1], "Please enter a number.");
  for (int i = 2; i < 6; ++i) EXPECT_EQ(messages[i], "Please enter a number greater than 0.");
  EXPECT_EQ(messages[6], "请完成所有项目的填写后再按'确定'键");
  EXPECT_EQ(messages[7], "填入的转化算式不能作互逆运算");
  EXPECT_EQ(messages[8].rfind("算式错误: ", 0), 0u) << messages[8];
  EXPECT_GT(messages[8].size(), std::string("算式错误: ").size());
}

TEST(UnitValueText, ReadsADecimalNumberBetweenBlanksAndNothingElse) {
  struct Case {
    const char* text;
    bool accepted;
    double value;
  };
  // "0" and "0.0" are accepted while "-0", "+0" and ".0" are not. The refused cases also cover a
  // value beyond double range (1e400), inf, nan, hex, a comma and trailing text.
  const Case cases[] = {
      {"1", true, 1},          {" \t39.37\t ", true, 39.37},
      {"0", true, 0},          {"0.0", true, 0},
      {"-2.5e3", true, -2500}, {"+.5", true, 0.5},
      {"1e-3", true, 0.001},   {"5.", true, 5},
      {"-0", false, 0},        {"+0", false, 0},
      {".0", false, 0},        {"", false, 0},
      {"  ", false, 0},        {"12abc", false, 0},
      {"1e", false, 0},        {"1 2", false, 0},
      {"inf", false, 0},       {"nan", false, 0},
      {"0x10", false, 0},      {"1e400", false, 0},
      {".", false, 0},         {"-", false, 0},
      {"1,5", false, 0},
  };
  for (const Case& c : cases) {
    // The value starts at -99, so an accepted case must actually write it; refused cases leave it
    // unchecked.
    double value = -99;
    EXPECT_EQ(ParseUnitValue(c.text, value), c.accepted) << '"' << c.text << '"';
    if (c.accepted) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
}

}  // namespace
}  // namespace tevo
